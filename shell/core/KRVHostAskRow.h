#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class KRVLibraryLoader;
class KRVPathElement;

// What the host's other modules ask of the library directly (its exported classes), as the
// step "ask" plays it: one row per question. The table (All, in KRVHostAsks.cpp) is the one
// place a question is described; the step reads its name there, the reader refuses a link for
// a question that takes none, and docs/shell.md lists them.
struct KRVHostAskRow {
  const char* _Name;
  const char* _Doc;
  bool _TakesLink;  // the step gives "link", an identifier string
  // The answer for `path`; false with `error` when the library cannot be asked.
  bool (*_Answer)(const KRVLibraryLoader& library, KRVPathElement* path, const std::string& link,
                  nlohmann::json& answer, std::string& error);

  static const std::vector<KRVHostAskRow>& All();
  // The row of that name, or null.
  static const KRVHostAskRow* Find(std::string_view name);
  static std::vector<std::string> Names();
};
