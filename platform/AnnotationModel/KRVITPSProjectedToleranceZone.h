#pragma once

#include "KRVVar.h"

// A projected tolerance zone; its dimensions are the attributes "Dimension1" and
// "Dimension2". Answering this interface is what tells the kind.
class KRVITPSProjectedToleranceZone : public KRVInterface<KRVITPSProjectedToleranceZone> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSProjectedToleranceZone"}; }
};

using KRVITPSProjectedToleranceZone_var = KRVVar<KRVITPSProjectedToleranceZone>;
