/*
 * Collects reset functions by layer and runs them on request, higher layers first; the system's
 * own state is reset through the same list.
 */
#include "KRVPlatformReset.h"

#include <algorithm>
#include <vector>

#include "KRVEnvironment.h"
#include "KRVJournal.h"
#include "KRVSysLog.h"

namespace {
struct Entry {
  int _Layer;
  KRVPlatformReset::Resetter _Resetter;
};

// A local static exists from its first use, so registration works during static initialization,
// whatever the order of source files.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void ResetSystem() {
  KRVEnvironment::Clear();
  KRVSysLog::SetDevelopmentStage(false);
  KRVSysLog::Clear();
  KRVJournal::Clear();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetSystem);
}  // namespace

void KRVPlatformReset::Register(int layer, Resetter resetter) {
  Entries().push_back({layer, resetter});
}

void KRVPlatformReset::Run() {
  // Running from a copy keeps the loop valid if a resetter registers another.
  std::vector<Entry> entries = Entries();
  // Stable, so equal layers keep their registration order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a._Layer > b._Layer; });
  for (const Entry& entry : entries) entry._Resetter();
}
