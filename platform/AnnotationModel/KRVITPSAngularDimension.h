/*
 * Lets a caller read an angle through an output reference, with success reported separately in the
 * returned HRESULT.
 */
#pragma once

#include "KRVVar.h"

// An angular dimension: its nominal angle.
class KRVITPSAngularDimension : public KRVInterface<KRVITPSAngularDimension> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSAngularDimension"}; }
  virtual HRESULT GetValue(double& angle) = 0;
};

using KRVITPSAngularDimension_var = KRVVar<KRVITPSAngularDimension>;
