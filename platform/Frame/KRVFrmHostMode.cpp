/*
 * Holds the process-wide running mode and translates between modes and their names. The list of
 * names and both lookups read the single table kModes, so they cannot disagree.
 */
#include "KRVFrmHostMode.h"

namespace {
KRVFrmHostMode::Mode g_Mode = KRVFrmHostMode::Mode::Standard;

struct ModeName {
  KRVFrmHostMode::Mode _Mode;
  std::string_view _Name;
};
// The row order is the order Names() returns. A mode without a row gets an empty name from NameOf
// and cannot be reached through FromName.
constexpr ModeName kModes[] = {
    {KRVFrmHostMode::Mode::Standard, "standard"},
    {KRVFrmHostMode::Mode::ProductNavigation3D, "productNavigation3D"},
    {KRVFrmHostMode::Mode::ViewerPlayer, "viewerPlayer"},
    {KRVFrmHostMode::Mode::ViewerPlayerLite, "viewerPlayerLite"},
};
}  // namespace

const std::vector<std::string_view>& KRVFrmHostMode::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const ModeName& mode : kModes) all.push_back(mode._Name);
    return all;
  }();
  return names;
}

std::string_view KRVFrmHostMode::NameOf(Mode mode) {
  for (const ModeName& entry : kModes)
    if (entry._Mode == mode) return entry._Name;
  return {};
}

bool KRVFrmHostMode::FromName(std::string_view name, Mode& mode) {
  for (const ModeName& entry : kModes)
    if (entry._Name == name) {
      // Written only on a match, so the caller's value survives an unknown name.
      mode = entry._Mode;
      return true;
    }
  return false;
}

KRVFrmHostMode::Mode KRVFrmHostMode::Get() {
  return g_Mode;
}
void KRVFrmHostMode::Set(Mode mode) {
  g_Mode = mode;
}
