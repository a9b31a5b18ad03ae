#pragma once

#include "KRVITPSSet.h"
#include "KRVITTRS.h"

// An annotation: its set and the TTRS it rests on.
class KRVITPS : public KRVInterface<KRVITPS> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPS"}; }
  virtual HRESULT GetSet(KRVITPSSet** set) = 0;
  // S_FALSE and null when the annotation rests on no TTRS.
  virtual HRESULT GetTTRS(KRVITTRS** ttrs) = 0;
  // Every TTRS the annotation rests on (a restricted area lists two).
  virtual HRESULT GetTTRSList(KRVITPSList** ttrs) = 0;
};

using KRVITPS_var = KRVVar<KRVITPS>;
