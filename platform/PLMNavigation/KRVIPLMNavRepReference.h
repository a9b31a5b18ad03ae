#pragma once

#include "KRVVar.h"

// The reference of a representation: what representation occurrences of the same shape share.
class KRVIPLMNavRepReference : public KRVInterface<KRVIPLMNavRepReference> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavRepReference"}; }
};

using KRVIPLMNavRepReference_var = KRVVar<KRVIPLMNavRepReference>;
