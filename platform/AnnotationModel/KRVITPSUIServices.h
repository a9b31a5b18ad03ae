#pragma once

#include "KRVITPSList.h"

// The annotation UI services (TPS component 60).
class KRVITPSUIServices : public KRVInterface<KRVITPSUIServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSUIServices"}; }
  // The annotation sets of the session, in the order they were loaded. `option` 0 lists them
  // all.
  virtual HRESULT ListSets(KRVITPSList** sets, int option) = 0;
};

using KRVITPSUIServices_var = KRVVar<KRVITPSUIServices>;
