// The views and captures of a light or ordinary annotation set, as the review tools ask for
// them: each view answers for itself, and the set gathers the answers once each.
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuModelList.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVI3DMViewsOfComponent.h"
#include "KRVITPSSet.h"

namespace {

constexpr const char* kClassName = "KRVEKRVTPSLightSet3DMViewsOfComponent";

using ViewsOperation = HRESULT (KRVI3DMViewsOfComponent::*)(KRVListValKRVBaseUnknown_var&);

// Extends both set types named in MetaObject. The four view queries differ just in the member
// function they hand to Gather, while GetCaptures reads the set's own capture list.
class KRVEKRVTPSLightSet3DMViewsOfComponent final : public KRVExtension<KRVI3DMViewsOfComponent> {
 public:
  using KRVExtension::KRVExtension;

  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::TypeExtension(
        kClassName, KRVBaseUnknown::MetaObject(), {"KRVTPSLightSet", "KRVTPSSet"});
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVI3DMViewsOfComponent
  HRESULT GetAllViews(KRVListValKRVBaseUnknown_var& views) override {
    // The same query is put to the views of the set, so what counts as a view of this kind is
    // decided by the view's extension and not here.
    return Gather(&KRVI3DMViewsOfComponent::GetAllViews, views);
  }
  HRESULT GetNonExtractionViews(KRVListValKRVBaseUnknown_var& views) override {
    return Gather(&KRVI3DMViewsOfComponent::GetNonExtractionViews, views);
  }
  HRESULT GetExtractionViews(KRVListValKRVBaseUnknown_var& views) override {
    return Gather(&KRVI3DMViewsOfComponent::GetExtractionViews, views);
  }
  HRESULT GetTopLevelViews(KRVListValKRVBaseUnknown_var& views) override {
    return Gather(&KRVI3DMViewsOfComponent::GetTopLevelViews, views);
  }
  HRESULT GetCaptures(KRVListValKRVBaseUnknown_var& captures) override;

 private:
  // Asks every view of the set for `operation`, in order, then removes duplicates.
  HRESULT Gather(ViewsOperation operation, KRVListValKRVBaseUnknown_var& views);
};

HRESULT KRVEKRVTPSLightSet3DMViewsOfComponent::Gather(ViewsOperation operation,
                                                      KRVListValKRVBaseUnknown_var& views) {
  // Views are appended straight to the caller's list. The method fails only when the set or its
  // view list cannot be had; trouble with a single view leaves the others' answers in place.
  KRVITPSSet_var set(GetExtendedObject());
  if (!KRVDfuCheckBool(set)) return E_UNEXPECTED;
  KRVITPSList* rawViews = nullptr;
  set->GetViews(&rawViews);
  // The raw pointer is adopted before it is tested, so the list is released on every way out. The
  // later test of rawViews looks at the pointer value alone.
  auto setViews = KRVVar<KRVITPSList>::Adopt(rawViews);
  if (!KRVDfuCheckPointer(rawViews)) return E_UNEXPECTED;
  KRVDfuModelList::ForEach(setViews.get(), [&](unsigned int, const KRVBaseUnknown_var& item) {
    KRVBaseUnknown_var view = KRVDfuModelList::ToBase(item);
    // Returning true keeps the iteration going, so an unusable item is skipped and the views after
    // it are still asked.
    if (!KRVDfuCheckHandler(view)) return true;
    KRVI3DMViewsOfComponent_var viewViews(view.get());
    if (!KRVDfuCheckHandler(viewViews)) return true;
    // The member pointer is called through the interface, which lets one loop serve the four
    // queries. A failed call is checked but not returned, and whatever other views have added
    // stays in the list.
    HRESULT hr = (viewViews.get()->*operation)(views);
    KRVDfuCheckBool(SUCCEEDED(hr));
    return true;
  });
  // Two views may report the same object, so answers X, Y, X become one X and one Y. This works on
  // the whole list, including entries the caller had put there before the call.
  KRVDfuModelList::RemoveDuplicates(views);
  return S_OK;
}

// Captures come from the set directly and not through Gather, because the view extension's own
// GetCaptures adds nothing. No duplicates are removed here.
HRESULT KRVEKRVTPSLightSet3DMViewsOfComponent::GetCaptures(KRVListValKRVBaseUnknown_var& captures) {
  KRVITPSSet_var set(GetExtendedObject());
  if (!KRVDfuCheckBool(set)) return E_UNEXPECTED;
  KRVITPSList* rawCaptures = nullptr;
  set->GetCaptures(&rawCaptures);
  auto setCaptures = KRVVar<KRVITPSList>::Adopt(rawCaptures);
  if (!KRVDfuCheckPointer(rawCaptures)) return E_UNEXPECTED;
  KRVDfuModelList::ForEach(setCaptures.get(), [&](unsigned int, const KRVBaseUnknown_var& item) {
    KRVBaseUnknown_var capture = KRVDfuModelList::ToBase(item);
    // An item that cannot be turned into a base object is left out without failing the call.
    if (KRVDfuCheckHandler(capture)) captures.Append(capture);
    return true;
  });
  return S_OK;
}

KRVBaseUnknown* CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightSet3DMViewsOfComponent(
    KRVBaseUnknown* object) {
  return KRVDfcCreate<KRVEKRVTPSLightSet3DMViewsOfComponent>(object);
}

// The registered name and the creation function must stay in step with the interface given here,
// since together they tie the extension to KRVI3DMViewsOfComponent.
const KRVExtensionRegistration g_Registration(
    KRVEKRVTPSLightSet3DMViewsOfComponent::MetaObject(), KRVI3DMViewsOfComponent::Iid().Name(),
    "CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightSet3DMViewsOfComponent",
    &CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightSet3DMViewsOfComponent);

}  // namespace
