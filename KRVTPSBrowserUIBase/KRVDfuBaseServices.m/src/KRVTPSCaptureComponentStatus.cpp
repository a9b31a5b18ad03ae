/*
 * Writes one requested show attribute to an object and announces the change, and supplies the hash
 * and compare functions for a table of such requests. Both functions look only at the target
 * object, so two requests for the same object match even when their attributes differ.
 */
#include "KRVTPSCaptureComponentStatus.h"

#include "KRVDfuAssert.h"
#include "KRVIModelEvents.h"
#include "KRVIVisProperties.h"
#include "KRVModifyShowAttribut.h"
#include "KRVSysSimpleHashTable.h"

HRESULT KRVTPSCaptureComponentStatus::Apply() const {
  if (!KRVDfuCheckHandler(_pObject)) return E_UNEXPECTED;
  KRVIVisProperties_var properties(_pObject);
  if (!properties) return E_FAIL;
  KRVVisPropertiesValues values;
  int current = -1;
  if (SUCCEEDED(properties->GetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0)))
    values.GetShow(current);
  // An object already in the requested state gets neither a write nor an event. The -1 set above
  // stands for an attribute that could not be read.
  if (current == _Attribute) return S_OK;
  KRVVisPropertiesValues requested;
  requested.SetShowAttr(_Attribute);
  HRESULT hr = properties->SetProperty(requested, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0);
  // Leaving here keeps the event from announcing a change that was not made.
  if (FAILED(hr)) return hr;
  if (KRVIModelEvents_var events{_pObject}) {
    KRVModifyShowAttribut event(_pObject.get(), _Attribute, _Flag, 0);
    events->Dispatch(event);
  }
  return S_OK;
}

unsigned int KRVTPSCaptureComponentStatus::Hash(void* request) {
  if (!KRVDfuCheckPointer(request)) return 0;
  return KRVSimpleHashIt(static_cast<KRVTPSCaptureComponentStatus*>(request)->GetObject());
}

int KRVTPSCaptureComponentStatus::Compare(void* request1, void* request2) {
  if (!KRVDfuCheckPointer(request1) || !KRVDfuCheckPointer(request2)) return 0;
  return KRVSimpleHashCompare(static_cast<KRVTPSCaptureComponentStatus*>(request1)->GetObject(),
                              static_cast<KRVTPSCaptureComponentStatus*>(request2)->GetObject());
}
