#pragma once

#include "KRVVar.h"

// An instance of a representation under a product. Answering it is what tells the kind.
class KRVIPLMNavRepInstance : public KRVInterface<KRVIPLMNavRepInstance> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavRepInstance"}; }
};

using KRVIPLMNavRepInstance_var = KRVVar<KRVIPLMNavRepInstance>;
