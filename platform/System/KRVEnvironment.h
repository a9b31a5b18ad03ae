#pragma once

#include <string>
#include <string_view>

#include "KRVExport.h"
#include "KRVTypes.h"

// The host's environment. In the stand-in it is a table of its own, set by tests and scenes,
// so that the process's real environment never changes what the library does.
KRV_PLATFORM_API const char* KRVGetEnv(const char* name);
// Copies the value into `value`; S_OK when set, E_FAIL when not.
KRV_PLATFORM_API HRESULT KRVGetEnvValue(const char* name, std::string& value);

class KRV_PLATFORM_API KRVEnvironment {
 public:
  static void Set(std::string_view name, std::string_view value);
  static void Unset(std::string_view name);
  static void Clear();
};
