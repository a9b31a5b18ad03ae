/*
 * Keeps name and value pairs in one process-wide table that the readers and the setters share.
 */
#include "KRVEnvironment.h"

#include <map>

#include "KRVJournal.h"

namespace {
std::map<std::string, std::string, std::less<>>& Table() {
  static std::map<std::string, std::string, std::less<>> table;
  return table;
}
}  // namespace

const char* KRVGetEnv(const char* name) {
  if (!name) return nullptr;
  auto it = Table().find(std::string_view(name));
  // The pointer leads into the stored string, so it lasts only until that name is set again or
  // removed. A name set to an empty value gives an empty string, not null.
  return it == Table().end() ? nullptr : it->second.c_str();
}

HRESULT KRVGetEnvValue(const char* name, std::string& value) {
  const char* found = KRVGetEnv(name);
  if (!found) return E_FAIL;
  value = found;
  return S_OK;
}

void KRVEnvironment::Set(std::string_view name, std::string_view value) {
  Table()[std::string(name)] = std::string(value);
}

void KRVEnvironment::Unset(std::string_view name) {
  auto it = Table().find(name);
  if (it != Table().end()) Table().erase(it);
}

void KRVEnvironment::Clear() {
  Table().clear();
}
