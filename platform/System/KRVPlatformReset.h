#pragma once

#include "KRVExport.h"

// The one place that brings the stand-in platform back to its state at load: the shell's session
// and the test fixtures call Run, and each facility registers what it keeps (the frame its
// editors, layout and clock, settings their repositories, the system its journal and log).
//
// Facilities reset from the highest layer down, so dialogs go before the frame that destroys
// them, the frame before the settings it may still read. The layer of a registration is its
// facility's place in the build (KRV_PLATFORM_LAYER, set for each facility's sources).
class KRV_PLATFORM_API KRVPlatformReset {
 public:
  using Resetter = void (*)();

  static void Run();
  static void Register(int layer, Resetter resetter);
};

// Registers a facility's reset at load.
struct KRVPlatformResetRegistration {
  KRVPlatformResetRegistration(int layer, KRVPlatformReset::Resetter resetter) {
    KRVPlatformReset::Register(layer, resetter);
  }
};
