/*
 * Keeps message texts in one process-wide map, by catalog name and then by key, and builds
 * messages from them. SetMessage adds or overwrites a text, BuildMessage looks one up, journals
 * the request and puts the parameters in, and Clear drops every catalog.
 */
#include "KRVMsgCatalog.h"

#include "KRVJournal.h"

namespace {
using Catalog = std::map<std::string, std::string, std::less<>>;

std::map<std::string, Catalog, std::less<>>& Catalogs() {
  static std::map<std::string, Catalog, std::less<>> catalogs;
  return catalogs;
}

// The pointer leads into the map itself: adding other texts leaves it valid, Clear does not.
const std::string* Find(std::string_view catalog, std::string_view key) {
  auto c = Catalogs().find(catalog);
  if (c == Catalogs().end()) return nullptr;
  auto k = c->second.find(key);
  return k == c->second.end() ? nullptr : &k->second;
}

// Replaces "/P1".."/P9" in one pass, so a parameter's own text is never scanned again.
std::string Substitute(const std::string& text, const KRVUnicodeString* parameters, int count) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A marker has exactly one digit, so "/P12" is parameter 1 followed by the character "2". A
    // "/P" at the very end of the text is copied as it stands.
    if (text[i] == '/' && i + 2 < text.size() && text[i + 1] == 'P' && text[i + 2] >= '1' &&
        text[i + 2] <= '9') {
      // "/P2" gives index 1; with only one parameter supplied the marker stays in the message as
      // written.
      int index = text[i + 2] - '1';
      if (parameters && index < count) {
        out += parameters[index].Std();
        // The loop's own increment passes the third character of the marker.
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
}  // namespace

KRVUnicodeString KRVMsgCatalog::BuildMessage(const KRVString& catalog, const KRVString& key,
                                             const KRVUnicodeString* parameters, int parameterCount,
                                             const KRVUnicodeString& defaultText) {
  const std::string* text = Find(catalog.Std(), key.Std());
  KRVJournal::Record("BuildMessage", catalog.Std(), key.Std() + (text ? "" : " (missing)"));
  if (!text) return defaultText;
  return KRVUnicodeString(Substitute(*text, parameters, parameterCount));
}

void KRVMsgCatalog::SetMessage(std::string_view catalog, std::string_view key,
                               std::string_view text) {
  Catalogs()[std::string(catalog)][std::string(key)] = std::string(text);
}

bool KRVMsgCatalog::HasMessage(std::string_view catalog, std::string_view key) {
  return Find(catalog, key) != nullptr;
}

void KRVMsgCatalog::Clear() {
  Catalogs().clear();
}
