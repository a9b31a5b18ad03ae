/*
 * Adds to the listed light types and KRVTPSSubNode an extension that reports no VID context. The
 * registration at the end ties the interface name to the creation function, which builds the
 * extension for the object asked about.
 */
#include "KRVTPSLightVIDAvailability.h"

#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVExtensionDictionary.h"

const KRVMetaObject& KRVTPSLightVIDAvailability::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::TypeExtension("KRVTPSLightVIDAvailability", KRVBaseUnknown::MetaObject(),
                                     {"KRVTPSLightTPS", "KRVTPSLightCG", "KRVTPSLightCapture",
                                      "KRVTPSLightView", "KRVTPSLightSet", "KRVTPSSubNode"});
  return meta;
}

HRESULT KRVTPSLightVIDAvailability::GetVIDContext(KRVBaseUnknown** context) {
  // S_OK comes back with a null context, and even when the out pointer itself is null, so callers
  // must test the pointer and not the result.
  if (context) *context = nullptr;
  return S_OK;
}

namespace {
KRVBaseUnknown* CreateBOAKRVITPSLightVIDAvailabilityKRVTPSLightVIDAvailability(
    KRVBaseUnknown* object) {
  return KRVDfcCreate<KRVTPSLightVIDAvailability>(object);
}

const KRVExtensionRegistration g_Registration(
    KRVTPSLightVIDAvailability::MetaObject(), KRVITPSLightVIDAvailability::Iid().Name(),
    "CreateBOAKRVITPSLightVIDAvailabilityKRVTPSLightVIDAvailability",
    &CreateBOAKRVITPSLightVIDAvailabilityKRVTPSLightVIDAvailability);
}  // namespace
