#pragma once

#include "KRVVar.h"

// A clipping of the review module: what sections a window's display. A window holds the
// clipping applied to it (KRVFrmWindow::GetAppliedClipping).
class KRVIDriClipping : public KRVInterface<KRVIDriClipping> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDriClipping"}; }
};

using KRVIDriClipping_var = KRVVar<KRVIDriClipping>;
