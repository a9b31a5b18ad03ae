#include "KRVTPSCaptureDisplayUndo.h"

#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVITPSCaptureServices.h"

const KRVMetaObject& KRVTPSCaptureDisplayUndo::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSCaptureDisplayUndo", KRVCommandGlobalUndo::MetaObject());
  return meta;
}

void KRVTPSCaptureDisplayUndo::AfterUndo() {
  UpdateCaptureServices();
}

void KRVTPSCaptureDisplayUndo::AfterRedo() {
  UpdateCaptureServices();
}

void KRVTPSCaptureDisplayUndo::UpdateCaptureServices() {
  // The light services exist whenever the library is loaded: asking them first for an ordinary
  // capture would never reach the services that display it.
  const int first =
      _LightCapture ? KRVTPSLightCaptureServicesComponent : KRVTPSCaptureServicesComponent;
  const int second =
      _LightCapture ? KRVTPSCaptureServicesComponent : KRVTPSLightCaptureServicesComponent;
  KRVITPSCaptureServices_var services;
  if (FAILED(KRVTPSInstantiateComponentBase(first, services.GetAddress())) || !services)
    KRVTPSInstantiateComponentBase(second, services.GetAddress());
  if (!KRVDfuCheckHandler(services)) return;
  services->UpdateAfterUndo();
}
