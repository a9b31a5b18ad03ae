#pragma once

#include "KRVVar.h"

// The annotation-application side of an annotation set: what holds it.
class KRVITPSSet : public KRVInterface<KRVITPSSet> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSSet"}; }
  // The part or product that holds the set, or null.
  virtual HRESULT GetOwner(KRVBaseUnknown** owner) = 0;
};

using KRVITPSSet_var = KRVVar<KRVITPSSet>;
