#pragma once

#include "KRVVar.h"

// An object of the PLM product structure (an occurrence, an instance, a reference). Answering it
// is what tells the kind.
class KRVIPLMComponent : public KRVInterface<KRVIPLMComponent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMComponent"}; }
};

using KRVIPLMComponent_var = KRVVar<KRVIPLMComponent>;
