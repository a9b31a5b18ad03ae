#pragma once

#include "KRVITPSTargetOwner.h"
#include "KRVITTRS.h"

// A datum target.
class KRVITPSDatumTarget : public KRVInterface<KRVITPSDatumTarget> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSDatumTarget"}; }
  // The target's own TTRS; S_FALSE and null when it has none.
  virtual HRESULT GetTargetTTRS(KRVITTRS** ttrs) = 0;
  // The object that owns the target and lists its siblings; S_FALSE and null when none.
  virtual HRESULT GetTargetOwner(KRVITPSTargetOwner** owner) = 0;
  // The object the target is drawn with, as a new reference; S_FALSE and null when none.
  virtual HRESULT GetRelatedObject(KRVBaseUnknown** object) = 0;
};

using KRVITPSDatumTarget_var = KRVVar<KRVITPSDatumTarget>;
