#pragma once

#include "KRVVar.h"

// A product occurrence of the product structure. Answering it is what tells the kind.
class KRVIPLMNavOccurrence : public KRVInterface<KRVIPLMNavOccurrence> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavOccurrence"}; }
};

using KRVIPLMNavOccurrence_var = KRVVar<KRVIPLMNavOccurrence>;
