#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVExport.h"

// The host's development stage: true in a development build of the host.
KRV_PLATFORM_API bool KRVDevelopmentStage();
KRV_PLATFORM_API void KRVSysLogError(const char* message);
KRV_PLATFORM_API void KRVSysLogAbend(const char* message);

// What the stand-in logged, for tests and reports.
class KRV_PLATFORM_API KRVSysLog {
 public:
  enum class Level { Error, Abend };
  struct Entry {
    Level _Level;
    std::string _Message;
  };

  static void SetDevelopmentStage(bool on);
  static const std::vector<Entry>& Entries();
  static void Clear();
};
