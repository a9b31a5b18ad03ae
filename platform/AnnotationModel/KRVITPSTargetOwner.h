#pragma once

#include "KRVITPSList.h"

// An annotation that owns datum targets.
class KRVITPSTargetOwner : public KRVInterface<KRVITPSTargetOwner> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSTargetOwner"}; }
  // Its items, datum targets among them.
  virtual HRESULT GetTargets(KRVITPSList** items) = 0;
};

using KRVITPSTargetOwner_var = KRVVar<KRVITPSTargetOwner>;
