#pragma once

#include "KRVITPSList.h"
#include "KRVITTRS.h"

// A datum reference frame.
class KRVITPSReferenceFrame : public KRVInterface<KRVITPSReferenceFrame> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSReferenceFrame"}; }
  // The annotations that compose the frame.
  virtual HRESULT GetComposingAnnotations(KRVITPSList** annotations) = 0;
  // The frame's own TTRS; S_FALSE and null when it has none.
  virtual HRESULT GetFrameTTRS(KRVITTRS** ttrs) = 0;
};

using KRVITPSReferenceFrame_var = KRVVar<KRVITPSReferenceFrame>;
