/*
 * Gives a view its clipping factory and lets the section be capped with the representation already
 * drawing that view. The registration object ties the creator function to the extension's meta
 * object and to the interface name, and the creator builds one factory on the view passed to it.
 * GetCappingRep then works from that extended object.
 */
#include "KRVHostViewClippingFactory.h"

#include "KRVExtensionDictionary.h"
#include "KRVIRepresentation.h"

const KRVMetaObject& KRVHostViewClippingFactory::MetaObject() {
  static const KRVMetaObject meta("KRVHostViewClippingFactory", KRVClassKind::TypeExtension,
                                  &KRVEMBXViewClippingFactoryAdapt::MetaObject(), {"KRVTPSView"},
                                  "KRVHostModules");
  return meta;
}

KRVHostViewClippingFactory::KRVHostViewClippingFactory(KRVBaseUnknown* view)
    : KRVEMBXViewClippingFactoryAdapt(view) {}

KRVHostViewClippingFactory::~KRVHostViewClippingFactory() = default;

HRESULT KRVHostViewClippingFactory::GetCappingRep(KRVRep** rep) {
  if (!rep) return E_INVALIDARG;
  *rep = nullptr;
  KRVIRepresentation_var represented(GetExtendedObject());
  if (!represented) return S_OK;
  KRV3DRep* drawn = nullptr;
  // A failed GetRep counts as having no representation: the caller gets S_OK with null, so it must
  // test the pointer too.
  if (FAILED(represented->GetRep(&drawn)) || !drawn) return S_OK;
  *rep = drawn;
  return S_OK;
}

namespace {

KRVBaseUnknown* CreateBOAKRVIDriClippingFactoryKRVHostViewClippingFactory(KRVBaseUnknown* view) {
  return new KRVHostViewClippingFactory(view);
}

const KRVExtensionRegistration g_Registration(
    KRVHostViewClippingFactory::MetaObject(), KRVIDriClippingFactory::Iid().Name(),
    "CreateBOAKRVIDriClippingFactoryKRVHostViewClippingFactory",
    &CreateBOAKRVIDriClippingFactoryKRVHostViewClippingFactory);

}  // namespace
