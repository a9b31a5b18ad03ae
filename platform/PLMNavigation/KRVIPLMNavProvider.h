#pragma once

#include "KRVVar.h"

// A product as the PLM navigation provides it: what its documents are asked through.
// Answering this interface is what tells the kind.
class KRVIPLMNavProvider : public KRVInterface<KRVIPLMNavProvider> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavProvider"}; }
};
using KRVIPLMNavProvider_var = KRVVar<KRVIPLMNavProvider>;
