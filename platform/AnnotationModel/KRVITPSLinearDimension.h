/*
 * Gives read access to one length, returned through the reference argument while the HRESULT
 * carries the status.
 */
#pragma once

#include "KRVVar.h"

// A linear dimension: its nominal length.
class KRVITPSLinearDimension : public KRVInterface<KRVITPSLinearDimension> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLinearDimension"}; }
  virtual HRESULT GetValue(double& length) = 0;
};

using KRVITPSLinearDimension_var = KRVVar<KRVITPSLinearDimension>;
