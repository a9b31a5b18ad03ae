#pragma once

#include "KRVVar.h"

// The limits of a toleranced dimension.
class KRVITPSDimensionLimits : public KRVInterface<KRVITPSDimensionLimits> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSDimensionLimits"}; }
  virtual HRESULT GetLimits(double& lower, double& upper) = 0;
};

using KRVITPSDimensionLimits_var = KRVVar<KRVITPSDimensionLimits>;
