/*
 * Holds the switched-on names in one process-wide set; names not in it are off.
 */
#include "KRVTPSCheckProject.h"

#include <set>
#include <string>

namespace {
std::set<std::string, std::less<>>& On() {
  static std::set<std::string, std::less<>> on;
  return on;
}
}  // namespace

int KRVTPSCheckProject(const char* project, int) {
  // A null name answers 0, and the level has no influence.
  return project && On().count(std::string_view(project)) ? 1 : 0;
}

void KRVTPSProjectSwitches::Set(std::string_view project, bool on) {
  if (on)
    On().emplace(project);
  else if (auto it = On().find(project); it != On().end())
    On().erase(it);
}

void KRVTPSProjectSwitches::Clear() {
  On().clear();
}
