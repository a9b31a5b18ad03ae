#pragma once

#include "KRVCommandHeader.h"
#include "KRVHostModules.h"

// What the annotation workbench makes when it builds its commands: the cross-highlight check
// header of a workshop (the library's KRVDfuHeaderCheckCSO, named "TPSCSOCommand"), belonging
// to the current editor. An acquired pointer; null when it cannot be made. The shell, which
// loads the modules at run time, finds it by this name.
extern "C" KRV_HOSTMODULES_API KRVCommandHeader* KRVHostMakeCheckHeader(const char* workshop);
inline constexpr const char* KRVHostMakeCheckHeaderSymbol = "KRVHostMakeCheckHeader";
