// The clipping of a capture for the review module: the clipping of the capture's active view,
// made by the factory that clips for that view; none when the capture records no active view,
// or when a section is asked and the capture's clipping is not active.
#include "KRVComponentBase.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVIDriClippingFactory.h"
#include "KRVIMBXCapture.h"
#include "KRVITPSExtractionView.h"
#include "KRVITPSViewMapping.h"

namespace {

constexpr const char* kClassName = "KRVEMBXCaptureClippingFactory";

class KRVEMBXCaptureClippingFactory final : public KRVExtension<KRVIDriClippingFactory> {
 public:
  using KRVExtension::KRVExtension;

  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::TypeExtension(
        kClassName, KRVBaseUnknown::MetaObject(), {"KRVTPSLightCapture", "KRVTPSCapture"});
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVIDriClippingFactory
  HRESULT CreateClipping(KRVPathElement* context, unsigned char withSection,
                         KRVIDriClipping** clipping) override;

 private:
  // The factory that clips for `view`: an extraction view's own, else that of the object the
  // view maps to (the view itself when it maps to nothing); null when there is none.
  static KRVIDriClippingFactory_var FactoryOf(KRVBaseUnknown* view, HRESULT& failure);
};

HRESULT KRVEMBXCaptureClippingFactory::CreateClipping(KRVPathElement* context,
                                                      unsigned char withSection,
                                                      KRVIDriClipping** clipping) {
  if (!KRVDfuCheckPointer(clipping)) return E_UNEXPECTED;
  *clipping = nullptr;
  KRVIMBXCapture_var capture(GetExtendedObject());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;
  if (withSection) {
    bool active = false;
    if (FAILED(capture->GetClipping(active)) || !active) return S_OK;
  }
  int recorded = 0;
  if (FAILED(capture->HasActiveView(recorded)) || !recorded) return S_OK;
  KRVBaseUnknown_var view;
  if (FAILED(capture->GetActiveView(view.GetAddress())) || !view) return S_OK;

  HRESULT failure = S_OK;
  KRVIDriClippingFactory_var factory = FactoryOf(view.get(), failure);
  if (FAILED(failure)) return failure;
  if (!KRVDfuCheckHandler(factory)) return E_UNEXPECTED;
  return factory->CreateClipping(context, withSection, clipping);
}

KRVIDriClippingFactory_var KRVEMBXCaptureClippingFactory::FactoryOf(KRVBaseUnknown* view,
                                                                    HRESULT& failure) {
  if (KRVITPSExtractionView_var{view}) return KRVIDriClippingFactory_var(view);
  KRVITPSViewMapping_var mapping;
  KRVTPSInstantiateComponentBase(KRVTPSViewClippingOwnerComponent, mapping.GetAddress());
  if (!KRVDfuCheckHandler(mapping)) {
    failure = E_UNEXPECTED;
    return {};
  }
  KRVBaseUnknown* raw = nullptr;
  if (FAILED(mapping->MapView(view, &raw))) raw = nullptr;
  KRVBaseUnknown_var mapped = KRVBaseUnknown_var::Adopt(raw);
  return KRVIDriClippingFactory_var(mapped ? mapped.get() : view);
}

KRVBaseUnknown* CreateBOAKRVIDriClippingFactoryKRVEMBXCaptureClippingFactory(
    KRVBaseUnknown* object) {
  return KRVDfcCreate<KRVEMBXCaptureClippingFactory>(object);
}

const KRVExtensionRegistration g_Registration(
    KRVEMBXCaptureClippingFactory::MetaObject(), KRVIDriClippingFactory::Iid().Name(),
    "CreateBOAKRVIDriClippingFactoryKRVEMBXCaptureClippingFactory",
    &CreateBOAKRVIDriClippingFactoryKRVEMBXCaptureClippingFactory);

}  // namespace
