#pragma once

#include <string>
#include <vector>

#include "KRVIBarViewController.h"
#include "KRVIBarViewModel.h"
#include "KRVVizViewer.h"

// A small floating bar of buttons drawn in a viewer (its parent container) next to an anchor
// point of model space. Its model says what it shows, its controller what a click does. It is
// created hidden.
//
// Journal: "BarViewVisibility" (name, 0 or 1) and "BarViewSelect" (name, the item's position).
class KRV_PLATFORM_API KRVBarView : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVBarView(const char* name);
  const std::string& GetName() const { return _Name; }

  // The view holds a reference on each; null drops it.
  void SetParentContainer(KRVVizViewer* container);
  void SetModel(KRVIBarViewModel* model);
  void SetController(KRVIBarViewController* controller);
  // Borrowed; null when not set.
  KRVVizViewer* GetParentContainer() const { return _pContainer.get(); }
  KRVIBarViewModel* GetModel() const { return _pModel.get(); }
  KRVIBarViewController* GetController() const { return _pController.get(); }

  // 1 shows the bar, 0 hides it.
  void SetVisibility(int visibility);
  int GetVisibility() const { return _Visibility; }

  // Stand-in user: clicks the item at 1-based `position` of the model's items, in a
  // transaction of its own. E_FAIL when the bar is hidden or has no model, controller or such
  // item; otherwise what the controller answers.
  HRESULT ClickItem(int position);

  // Stand-in read-back: the live bar views, in creation order; borrowed.
  static std::vector<KRVBarView*> LiveViews();

 protected:
  ~KRVBarView() override;

 private:
  std::string _Name;
  KRVVizViewer_var _pContainer;
  KRVIBarViewModel_var _pModel;
  KRVIBarViewController_var _pController;
  int _Visibility = 0;
};

using KRVBarView_var = KRVVar<KRVBarView>;
