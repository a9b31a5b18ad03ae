#pragma once

#include "KRVVar.h"

// Marks a light object as able to carry a bubble bar; answering the interface is what counts.
class KRVITPSLightVIDAvailability : public KRVInterface<KRVITPSLightVIDAvailability> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLightVIDAvailability"}; }
  // The object's own bar context, when it has one; null otherwise.
  virtual HRESULT GetVIDContext(KRVBaseUnknown** context) = 0;
};

using KRVITPSLightVIDAvailability_var = KRVVar<KRVITPSLightVIDAvailability>;
