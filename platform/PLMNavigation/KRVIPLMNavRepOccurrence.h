#pragma once

#include "KRVIPLMNavRepReference.h"

// A representation occurrence of the product structure. Answering it is what tells the kind.
class KRVIPLMNavRepOccurrence : public KRVInterface<KRVIPLMNavRepOccurrence> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavRepOccurrence"}; }
  // Its representation reference: S_OK and a new reference, E_FAIL and null when it has none.
  virtual HRESULT GetRepReference(KRVIPLMNavRepReference** reference) = 0;
};

using KRVIPLMNavRepOccurrence_var = KRVVar<KRVIPLMNavRepOccurrence>;
