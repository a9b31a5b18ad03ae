/*
 * Keeps a bar's model, controller and visibility, and turns a click into a call on the controller.
 * A click fetches the items afresh from the model, picks one by position and passes it to
 * OnSelect.
 */
#include "KRVBarView.h"

#include <algorithm>

#include "KRVFrmTransaction.h"
#include "KRVJournal.h"

namespace {
// Plain pointers without references: the constructor adds each view and the destructor must remove
// it, or the list would dangle.
std::vector<KRVBarView*>& Views() {
  static std::vector<KRVBarView*> views;
  return views;
}
}  // namespace

const KRVMetaObject& KRVBarView::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVBarView", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

KRVBarView::KRVBarView(const char* name) : _Name(name ? name : "") {
  Views().push_back(this);
}

KRVBarView::~KRVBarView() {
  std::erase(Views(), this);
}

std::vector<KRVBarView*> KRVBarView::LiveViews() {
  return Views();
}

void KRVBarView::SetParentContainer(KRVVizViewer* container) {
  _pContainer = KRVVizViewer_var(container);
}

void KRVBarView::SetModel(KRVIBarViewModel* model) {
  _pModel = KRVIBarViewModel_var(model);
}

void KRVBarView::SetController(KRVIBarViewController* controller) {
  _pController = KRVIBarViewController_var(controller);
}

void KRVBarView::SetVisibility(int visibility) {
  _Visibility = visibility;
  KRVJournal::Record("BarViewVisibility", _Name, std::to_string(visibility));
}

HRESULT KRVBarView::ClickItem(int position) {
  if (!_Visibility || !_pModel || !_pController) return E_FAIL;
  KRVListValKRVBaseUnknown_var items;
  if (FAILED(_pModel->GetItems(this, items)) || position < 1 || position > items.Size())
    return E_FAIL;
  KRVJournal::Record("BarViewSelect", _Name, std::to_string(position));
  // Opened after the checks, so a refused click starts no transaction, and it stays open until
  // OnSelect has returned.
  KRVFrmTransactionScope transaction;
  return _pController->OnSelect(items[position].get());
}
