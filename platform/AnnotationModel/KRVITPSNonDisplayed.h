#pragma once

#include "KRVVar.h"

// An annotation-application object that is never displayed on its own. Answering this interface is
// what tells the kind.
class KRVITPSNonDisplayed : public KRVInterface<KRVITPSNonDisplayed> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSNonDisplayed"}; }
};

using KRVITPSNonDisplayed_var = KRVVar<KRVITPSNonDisplayed>;
