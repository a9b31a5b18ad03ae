#pragma once

#include "KRVMathTransformation.h"
#include "KRVVar.h"

// The placement of a product-structure entity in its parent: the transformation from its own
// coordinates into its parent's.
class KRVIPLMNavEntityPosition : public KRVInterface<KRVIPLMNavEntityPosition> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavEntityPosition"}; }
  virtual HRESULT GetPosition(KRVMathTransformation& position) = 0;
};

using KRVIPLMNavEntityPosition_var = KRVVar<KRVIPLMNavEntityPosition>;
