#pragma once

#include "KRVVar.h"

// The tolerance zone of a geometric tolerance.
class KRVITPSToleranceZone : public KRVInterface<KRVITPSToleranceZone> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSToleranceZone"}; }
  virtual HRESULT GetValue(double& value) = 0;
};

using KRVITPSToleranceZone_var = KRVVar<KRVITPSToleranceZone>;
