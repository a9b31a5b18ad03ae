/*
 * Parses style sheet text into named styles and keeps the finished sheets in one table for the
 * whole process. Register cuts the text into lines, ParseRule sorts each rule line into a kind,
 * and the sheet enters the table once its last line has parsed. Find hands out a pointer into that
 * table, which holds until the same name is registered again or unregistered.
 */
#include "KRVSYPStyleSheet.h"

#include <map>
#include <memory>

namespace {
// Built on the first call, so a Register that runs during the static initialisation of another
// source file finds the table ready.
std::map<std::string, std::unique_ptr<KRVSYPStyleSheet>, std::less<>>& Sheets() {
  static std::map<std::string, std::unique_ptr<KRVSYPStyleSheet>, std::less<>> sheets;
  return sheets;
}

std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Reads one rule line; false when it is none.
bool ParseRule(std::string_view line, KRVSYPStyleRule& rule) {
  size_t equal = line.find('=');
  if (equal == std::string_view::npos) return false;
  std::string_view name = Trim(line.substr(0, equal));
  std::string_view value = Trim(line.substr(equal + 1));
  if (name.empty() || value.empty()) return false;
  // The name is already trimmed, so "on " with its blank means that a trigger name follows: "on
  // PointerLeave = TooltipLeave" gives the name "PointerLeave" and the value "TooltipLeave".
  if (name.substr(0, 3) == "on ") {
    rule = {KRVSYPStyleRule::Kind::Trigger, std::string(Trim(name.substr(3))), std::string(value)};
  } else if (value.substr(0, 4) == "new ") {
    rule = {KRVSYPStyleRule::Kind::NewObject, std::string(name),
            std::string(Trim(value.substr(4)))};
  } else if (value.front() == '{' && value.back() == '}') {
    rule = {KRVSYPStyleRule::Kind::Binding, std::string(name),
            std::string(Trim(value.substr(1, value.size() - 2)))};
  } else {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    rule = {KRVSYPStyleRule::Kind::Attribute, std::string(name), std::string(value)};
  }
  // Tested again because taking off braces or quotes can leave nothing: "{}" is refused here.
  return !rule._Name.empty() && !rule._Value.empty();
}
}  // namespace

HRESULT KRVSYPStyleSheet::Register(std::string_view name, std::string_view text,
                                   std::string* error) {
  auto sheet = std::make_unique<KRVSYPStyleSheet>();
  sheet->_Name = name;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines count too, so the number in `error` matches the line of the text.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      sheet->_Styles.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
      continue;
    }
    KRVSYPStyleRule rule;
    if (sheet->_Styles.empty() || !ParseRule(line, rule)) {
      if (error) *error = std::string(name) + ":" + std::to_string(number) + ": not a rule";
      return E_INVALIDARG;
    }
    sheet->_Styles.back()._Rules.push_back(std::move(rule));
  }
  Sheets()[std::string(name)] = std::move(sheet);
  return S_OK;
}

void KRVSYPStyleSheet::Unregister(std::string_view name) {
  if (auto it = Sheets().find(name); it != Sheets().end()) Sheets().erase(it);
}

const KRVSYPStyleSheet* KRVSYPStyleSheet::Find(std::string_view name) {
  auto it = Sheets().find(name);
  return it == Sheets().end() ? nullptr : it->second.get();
}

const KRVSYPStyle* KRVSYPStyleSheet::FindStyle(std::string_view name) const {
  // When two styles share a name, the first one is found.
  for (const KRVSYPStyle& style : _Styles)
    if (style._Name == name) return &style;
  return nullptr;
}
