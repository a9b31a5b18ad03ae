#pragma once

#include "KRVVar.h"

// A filter of the review module: what a window's display is filtered down to. A window holds
// the filter applied to it (KRVFrmWindow::GetAppliedFilter).
class KRVIDriFilter : public KRVInterface<KRVIDriFilter> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDriFilter"}; }
};

using KRVIDriFilter_var = KRVVar<KRVIDriFilter>;
