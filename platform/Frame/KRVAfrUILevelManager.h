#pragma once

#include "KRVExport.h"

// The host's user-interface level.
class KRV_PLATFORM_API KRVAfrUILevelManager {
 public:
  static bool IsPhase2UILevelOn();
  // Stand-in control.
  static void SetPhase2UILevel(bool on);
};
