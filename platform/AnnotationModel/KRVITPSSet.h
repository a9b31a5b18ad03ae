#pragma once

#include "KRVITPSList.h"

// The annotation-application side of an annotation set: what holds it, its views and captures.
class KRVITPSSet : public KRVInterface<KRVITPSSet> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSSet"}; }
  // The part or product that holds the set, or null.
  virtual HRESULT GetOwner(KRVBaseUnknown** owner) = 0;
  // New lists; E_FAIL when the set does not give them.
  virtual HRESULT GetViews(KRVITPSList** views) = 0;
  virtual HRESULT GetCaptures(KRVITPSList** captures) = 0;
};

using KRVITPSSet_var = KRVVar<KRVITPSSet>;
