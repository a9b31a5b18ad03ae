/*
 * Keeps resource texts in a process-wide map of its own, by catalog name and then by key, and
 * hands them out exactly as stored. SetResource adds or overwrites an entry, BuildResource
 * journals each lookup, found or not, and Clear drops every catalog.
 */
#include "KRVRscCatalog.h"

#include <map>
#include <string>

#include "KRVJournal.h"

namespace {
using Catalog = std::map<std::string, std::string, std::less<>>;

std::map<std::string, Catalog, std::less<>>& Catalogs() {
  static std::map<std::string, Catalog, std::less<>> catalogs;
  return catalogs;
}
}  // namespace

HRESULT KRVRscCatalog::BuildResource(const KRVString& catalog, const KRVString& key,
                                     KRVUnicodeString& text) {
  const std::string* found = nullptr;
  // Looks up with find, since operator[] would add an empty catalog for each unknown name.
  if (auto c = Catalogs().find(catalog.Std()); c != Catalogs().end())
    if (auto k = c->second.find(key.Std()); k != c->second.end()) found = &k->second;
  KRVJournal::Record("BuildResource", catalog.Std(), key.Std() + (found ? "" : " (missing)"));
  if (!found) return E_FAIL;
  text = KRVUnicodeString(*found);
  return S_OK;
}

void KRVRscCatalog::SetResource(std::string_view catalog, std::string_view key,
                                std::string_view text) {
  Catalogs()[std::string(catalog)][std::string(key)] = std::string(text);
}

void KRVRscCatalog::Clear() {
  Catalogs().clear();
}
