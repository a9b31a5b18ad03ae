// The views a light or ordinary annotation view stands for, as the review tools ask for them.
#include "KRVComponentBase.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuModelList.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVI3DMViewsOfComponent.h"
#include "KRVITPSExtractionView.h"
#include "KRVITPSLightView.h"
#include "KRVITPSView.h"
#include "KRVITPSViewMapping.h"

namespace {

constexpr const char* kClassName = "KRVEKRVTPSLightView3DMViewsOfComponent";

// Each view answers with itself or with nothing, and the set's extension merges these answers. An
// answer of nothing is still S_OK, so callers must look at the list and not at the result code to
// see whether the view was added.
class KRVEKRVTPSLightView3DMViewsOfComponent final : public KRVExtension<KRVI3DMViewsOfComponent> {
 public:
  using KRVExtension::KRVExtension;

  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::TypeExtension(
        kClassName, KRVBaseUnknown::MetaObject(), {"KRVTPSLightView", "KRVTPSView"});
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVI3DMViewsOfComponent
  HRESULT GetAllViews(KRVListValKRVBaseUnknown_var& views) override {
    views.Append(View());
    return S_OK;
  }
  HRESULT GetNonExtractionViews(KRVListValKRVBaseUnknown_var& views) override {
    // This test and the one in GetExtractionViews are opposites, so a view lands in exactly one of
    // the two lists.
    if (!IsExtraction()) views.Append(View());
    return S_OK;
  }
  HRESULT GetExtractionViews(KRVListValKRVBaseUnknown_var& views) override {
    if (IsExtraction()) views.Append(View());
    return S_OK;
  }
  HRESULT GetTopLevelViews(KRVListValKRVBaseUnknown_var& views) override;
  // Captures belong to the set, which reads them from its own list, so a view leaves the caller's
  // list as it was and reports success.
  HRESULT GetCaptures(KRVListValKRVBaseUnknown_var&) override { return S_OK; }

 private:
  KRVBaseUnknown_var View() const { return KRVDfuModelList::ToBase(GetExtendedObject()); }
  // An extraction view is recognised by whether the object answers to KRVITPSExtractionView; no
  // flag is stored.
  bool IsExtraction() const {
    return static_cast<bool>(KRVITPSExtractionView_var(GetExtendedObject()));
  }
  // Whether an extraction view of the light view's own set is based on it.
  HRESULT BasedOnBySet(bool& based) const;
  // Whether component 45 maps the view to something.
  HRESULT BasedOnByMapping(bool& based) const;
};

// An extraction view is top level by itself. Another view is top level unless something is based
// on it: if extraction view E has A among its associated views, E is listed and A is not.
HRESULT KRVEKRVTPSLightView3DMViewsOfComponent::GetTopLevelViews(
    KRVListValKRVBaseUnknown_var& views) {
  if (IsExtraction()) {
    views.Append(View());
    return S_OK;
  }
  KRVITPSView_var view(GetExtendedObject());
  if (!KRVDfuCheckHandler(view)) return E_UNEXPECTED;
  bool based = false;
  // Light views search their set for a dependent extraction view, while ordinary ones ask the
  // mapping component. A failure of either leaves the list untouched.
  const bool light = static_cast<bool>(KRVITPSLightView_var(GetExtendedObject()));
  HRESULT hr = light ? BasedOnBySet(based) : BasedOnByMapping(based);
  if (FAILED(hr)) return hr;
  if (!based) views.Append(View());
  return S_OK;
}

// Relies on GetTopLevelViews having checked that the object answers to KRVITPSView, as the pointer
// is used here without a further test.
HRESULT KRVEKRVTPSLightView3DMViewsOfComponent::BasedOnBySet(bool& based) const {
  KRVITPSView_var view(GetExtendedObject());
  KRVITPSSet* rawSet = nullptr;
  view->GetSet(&rawSet);
  auto set = KRVVar<KRVITPSSet>::Adopt(rawSet);
  if (!KRVDfuCheckHandler(set)) return E_UNEXPECTED;
  KRVI3DMViewsOfComponent_var setViews(set.get());
  if (!KRVDfuCheckHandler(setViews)) return E_UNEXPECTED;
  KRVListValKRVBaseUnknown_var extractions;
  // The set puts this question back to its views, including this one. That does not loop, because
  // GetExtractionViews looks only at the type of the view and does not call GetTopLevelViews.
  setViews->GetExtractionViews(extractions);
  KRVBaseUnknown* self = GetExtendedObject();
  // List positions run from 1 to Size, walked from the end. The loop must stop once based is true,
  // because the callback below assigns it anew for each item and a later extraction view could set
  // it back to false.
  for (int i = extractions.Size(); i >= 1 && !based; --i) {
    KRVITPSExtractionView_var extraction(extractions[i].get());
    if (!extraction) continue;
    KRVITPSList* rawAssociated = nullptr;
    extraction->GetAssociatedViews(&rawAssociated);
    auto associated = KRVVar<KRVITPSList>::Adopt(rawAssociated);
    KRVDfuModelList::ForEach(associated.get(),
                             [&based, self](unsigned int, const KRVBaseUnknown_var& item) {
                               // An empty item counts as no match and the search goes on; the
                               // first match returns false, which ends the iteration.
                               based = item && item->IsEqual(self);
                               return !based;
                             });
  }
  return S_OK;
}

HRESULT KRVEKRVTPSLightView3DMViewsOfComponent::BasedOnByMapping(bool& based) const {
  KRVITPSViewMapping* rawMapping = nullptr;
  KRVTPSInstantiateComponentBase(KRVTPSViewClippingOwnerComponent, &rawMapping);
  auto mapping = KRVVar<KRVITPSViewMapping>::Adopt(rawMapping);
  if (!KRVDfuCheckHandler(mapping)) return E_UNEXPECTED;
  KRVBaseUnknown_var mapped;
  // MapView's result is not a condition here: a mapped object means the view is based on, and an
  // empty one means it is not.
  mapping->MapView(GetExtendedObject(), mapped.GetAddress());
  based = static_cast<bool>(mapped);
  return S_OK;
}

KRVBaseUnknown* CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightView3DMViewsOfComponent(
    KRVBaseUnknown* object) {
  return KRVDfcCreate<KRVEKRVTPSLightView3DMViewsOfComponent>(object);
}

const KRVExtensionRegistration g_Registration(
    KRVEKRVTPSLightView3DMViewsOfComponent::MetaObject(), KRVI3DMViewsOfComponent::Iid().Name(),
    "CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightView3DMViewsOfComponent",
    &CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightView3DMViewsOfComponent);

}  // namespace
