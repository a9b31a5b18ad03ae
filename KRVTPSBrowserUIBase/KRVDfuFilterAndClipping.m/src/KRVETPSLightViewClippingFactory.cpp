// The review module's clipping of a light view: the view clipping, capped, when the host has
// no capping operator, by the 3D representation that draws the light view.
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVEMBXViewClippingFactoryAdapt.h"
#include "KRVExtensionDictionary.h"
#include "KRVITPSLightView.h"
#include "KRVRep.h"

namespace {

constexpr const char* kClassName = "KRVETPSLightViewClippingFactory";

class KRVETPSLightViewClippingFactory final : public KRVEMBXViewClippingFactoryAdapt {
 public:
  explicit KRVETPSLightViewClippingFactory(KRVBaseUnknown* view)
      : KRVEMBXViewClippingFactoryAdapt(view) {}

  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::TypeExtension(
        kClassName, KRVEMBXViewClippingFactoryAdapt::MetaObject(), {"KRVTPSLightView"});
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVEMBXViewClippingFactoryAdapt
  HRESULT GetCappingRep(KRVRep** rep) override;
};

HRESULT KRVETPSLightViewClippingFactory::GetCappingRep(KRVRep** rep) {
  if (!KRVDfuCheckPointer(rep)) return E_UNEXPECTED;
  *rep = nullptr;
  KRVITPSLightView_var lightView(GetExtendedObject());
  if (!KRVDfuCheckHandler(lightView)) return E_UNEXPECTED;
  KRVBaseUnknown* raw = nullptr;
  if (FAILED(lightView->GetRepresentation(&raw))) raw = nullptr;
  KRVBaseUnknown_var representation = KRVBaseUnknown_var::Adopt(raw);
  if (!representation) return S_OK;
  // Only a 3D representation caps; any other is let go.
  KRVVar<KRVRep> drawn(representation);
  if (!KRVDfuCheckBool(drawn && representation->IsAKindOf("KRV3DRep"))) return E_FAIL;
  *rep = drawn.Detach();
  return S_OK;
}

KRVBaseUnknown* CreateBOAKRVIDriClippingFactoryKRVETPSLightViewClippingFactory(
    KRVBaseUnknown* object) {
  return KRVDfcCreate<KRVETPSLightViewClippingFactory>(object);
}

const KRVExtensionRegistration g_Registration(
    KRVETPSLightViewClippingFactory::MetaObject(), KRVIDriClippingFactory::Iid().Name(),
    "CreateBOAKRVIDriClippingFactoryKRVETPSLightViewClippingFactory",
    &CreateBOAKRVIDriClippingFactoryKRVETPSLightViewClippingFactory);

}  // namespace
