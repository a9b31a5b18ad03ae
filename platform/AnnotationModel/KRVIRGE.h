#pragma once

#include "KRVVar.h"

// A geometric element of a TTRS (an RGE) that rests on a feature.
class KRVIRGE : public KRVInterface<KRVIRGE> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIRGE"}; }
  // Its support feature; S_FALSE and null when none.
  virtual HRESULT GetSupportFeature(KRVBaseUnknown_var& feature) = 0;
};

using KRVIRGE_var = KRVVar<KRVIRGE>;
