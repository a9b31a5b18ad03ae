#pragma once

#include "KRVFrmLayout.h"

// The current window of the current layout, as the host's modules find it; null without one.
inline KRVFrmWindow* KRVHostCurrentWindow() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCurrentWindow() : nullptr;
}
