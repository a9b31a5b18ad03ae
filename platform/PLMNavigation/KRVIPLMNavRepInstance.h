#pragma once

#include "KRVVar.h"

// An instance of a representation under a product. Answering it is what tells the kind.
class KRVIPLMNavRepInstance : public KRVInterface<KRVIPLMNavRepInstance> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavRepInstance"}; }
  // The representation reference it instantiates (new reference); S_FALSE and null when it
  // gives none.
  virtual HRESULT GetReference(KRVBaseUnknown** reference) = 0;
};

using KRVIPLMNavRepInstance_var = KRVVar<KRVIPLMNavRepInstance>;
