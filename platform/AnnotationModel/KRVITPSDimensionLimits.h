#pragma once

#include "KRVVar.h"

// The limits of a toleranced dimension.
class KRVITPSDimensionLimits : public KRVInterface<KRVITPSDimensionLimits> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSDimensionLimits"}; }
  virtual HRESULT GetLimits(double& lower, double& upper) = 0;
  // The name of the limits and their second text ("head#tail"): new wide strings the caller
  // frees (KRVFreeWideString), null when there is none.
  virtual HRESULT GetName(wchar_t** name) = 0;
  virtual HRESULT GetSecondText(wchar_t** text) = 0;
};

using KRVITPSDimensionLimits_var = KRVVar<KRVITPSDimensionLimits>;
