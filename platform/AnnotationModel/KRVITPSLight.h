#pragma once

#include "KRVVar.h"

// A light annotation. Answering this interface is what tells the kind.
class KRVITPSLight : public KRVInterface<KRVITPSLight> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLight"}; }
};

using KRVITPSLight_var = KRVVar<KRVITPSLight>;
