#pragma once

#include "KRVITPSList.h"

// What holds annotation sets (a part or a product).
class KRVITPSSetManager : public KRVInterface<KRVITPSSetManager> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSSetManager"}; }
  // The held sets as a new list; the four options are recorded and do not change the answer.
  virtual HRESULT ListSets(KRVITPSList** sets, int option1, int option2, int option3,
                           int option4) = 0;
};

using KRVITPSSetManager_var = KRVVar<KRVITPSSetManager>;
