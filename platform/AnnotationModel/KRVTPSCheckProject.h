#pragma once

#include <string_view>

#include "KRVExport.h"

// The host's project switches: development behaviours turned on by name for a release level.
// 1 when `project` is on, else 0. In the stand-in every switch is off unless set.
KRV_PLATFORM_API int KRVTPSCheckProject(const char* project, int level);

// Stand-in control of the switches.
class KRV_PLATFORM_API KRVTPSProjectSwitches {
 public:
  static void Set(std::string_view project, bool on);
  static void Clear();
};
