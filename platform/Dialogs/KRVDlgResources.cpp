/*
 * Keeps the texts in one process-wide table, a map of files that each map a key to its text.
 */
#include "KRVDlgResources.h"

#include <map>

namespace {
using File = std::map<std::string, std::string, std::less<>>;

std::map<std::string, File, std::less<>>& Files() {
  static std::map<std::string, File, std::less<>> files;
  return files;
}
}  // namespace

std::optional<std::string> KRVDlgResources::Find(std::string_view file, std::string_view key) {
  auto f = Files().find(file);
  if (f == Files().end()) return std::nullopt;
  auto k = f->second.find(key);
  if (k == f->second.end()) return std::nullopt;
  // Returned as a copy, so it outlives a later Set or Clear.
  return k->second;
}

void KRVDlgResources::Set(std::string_view file, std::string_view key, std::string_view text) {
  // Creates a missing file or key; an existing text is overwritten.
  Files()[std::string(file)][std::string(key)] = std::string(text);
}

void KRVDlgResources::Clear() {
  Files().clear();
}
