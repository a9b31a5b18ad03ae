#pragma once

#include "KRVIPLMNavProvider.h"

// The PLM navigation's switch services (the component "KRVPLMNavSwitchServices"): the
// representations a product is loaded with.
class KRVIPLMNavSwitchServices : public KRVInterface<KRVIPLMNavSwitchServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavSwitchServices"}; }
  // The tessellated document of a product (a new reference); S_FALSE and null when it has
  // none. `load` (1) asks for the document to be loaded when it is not.
  virtual HRESULT GetTessellatedDocument(KRVIPLMNavProvider* product, KRVBaseUnknown** document,
                                         int& load) = 0;
};
using KRVIPLMNavSwitchServices_var = KRVVar<KRVIPLMNavSwitchServices>;
