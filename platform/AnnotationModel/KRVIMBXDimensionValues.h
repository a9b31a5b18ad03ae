#pragma once

#include "KRVVar.h"

// The values of a dimension as the annotation application measures them.
class KRVIMBXDimensionValues : public KRVInterface<KRVIMBXDimensionValues> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXDimensionValues"}; }
  // Its two values ("DimensionValue.1", "DimensionValue.2").
  virtual HRESULT GetValues(double& first, double& second) = 0;
  // Its kind ("DimensionKind"): 1 a length, anything else an angle.
  virtual HRESULT GetKind(int& kind) = 0;
};

using KRVIMBXDimensionValues_var = KRVVar<KRVIMBXDimensionValues>;
