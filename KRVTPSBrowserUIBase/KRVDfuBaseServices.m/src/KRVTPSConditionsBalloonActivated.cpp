/*
 * Asks the PLM services component whether balloons are activated and answers 1 or 0; a missing
 * object and each failed call on the way also give 0.
 */
#include "KRVTPSConditionsBalloonActivated.h"

#include "KRVComponentBase.h"
#include "KRVIMBXPLMServices.h"

int KRVTPSConditionsBalloonActivated(KRVBaseUnknown* object, void*) {
  if (!object || !object->GetImpl()) return 0;
  KRVIMBXPLMServices* services = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, &services)) || !services)
    return 0;
  bool activated = false;
  const HRESULT hr = services->AreBalloonsActivated(activated);
  services->Release();
  return SUCCEEDED(hr) && activated ? 1 : 0;
}
