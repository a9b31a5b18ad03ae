#pragma once

#include "KRVVar.h"

// A light annotation set. Answering this interface is what tells the kind.
class KRVITPSLightSet : public KRVInterface<KRVITPSLightSet> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLightSet"}; }
};

using KRVITPSLightSet_var = KRVVar<KRVITPSLightSet>;
