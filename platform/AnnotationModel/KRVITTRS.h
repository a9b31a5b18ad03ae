#pragma once

#include "KRVITPSList.h"

// A TTRS: the geometry an annotation rests on, and the annotations resting on it.
class KRVITTRS : public KRVInterface<KRVITTRS> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITTRS"}; }
  virtual HRESULT GetGeometries(KRVITPSList** geometries) = 0;
  virtual HRESULT GetAnnotations(KRVITPSList** annotations) = 0;
  // The TTRS this one represents; S_FALSE and null when none.
  virtual HRESULT GetRepresentedTTRS(KRVITTRS** represented) = 0;
};

using KRVITTRS_var = KRVVar<KRVITTRS>;
