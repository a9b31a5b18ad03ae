#pragma once

#include "KRVExport.h"

// The host's maximum selection count: above it, the frame treats a selection as too large
// for the interactive services that follow every change of the selection.
KRV_PLATFORM_API int KRVGetMaxSelectionMove();

// Stand-in control of the maximum (100 until set).
class KRV_PLATFORM_API KRVMaxSelectionMove {
 public:
  static constexpr int Default = 100;
  static void Set(int maximum);
  static void Reset() { Set(Default); }
};
