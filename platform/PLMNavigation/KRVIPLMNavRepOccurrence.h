#pragma once

#include "KRVVar.h"

// A representation occurrence of the product structure. Answering it is what tells the kind.
class KRVIPLMNavRepOccurrence : public KRVInterface<KRVIPLMNavRepOccurrence> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavRepOccurrence"}; }
};

using KRVIPLMNavRepOccurrence_var = KRVVar<KRVIPLMNavRepOccurrence>;
