#include "KRVCommandDictionary.h"

#include <algorithm>
#include <utility>

#include "KRVJournal.h"

namespace {
// Few entries, looked up by name when a header starts a command: a vector keeps the
// registration order that Names() reports.
std::vector<std::pair<std::string, KRVCommandFactory>>& Table() {
  static std::vector<std::pair<std::string, KRVCommandFactory>> table;
  return table;
}

auto FindEntry(std::string_view className) {
  return std::find_if(Table().begin(), Table().end(),
                      [className](const auto& entry) { return entry.first == className; });
}
}  // namespace

void KRVCommandDictionary::Add(std::string_view className, KRVCommandFactory factory) {
  if (className.empty() || !factory || FindEntry(className) != Table().end()) return;
  Table().emplace_back(std::string(className), factory);
}

void KRVCommandDictionary::Remove(std::string_view className, KRVCommandFactory factory) {
  auto it = FindEntry(className);
  if (it != Table().end() && it->second == factory) Table().erase(it);
}

KRVCommandFactory KRVCommandDictionary::Find(std::string_view className) {
  auto it = FindEntry(className);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> KRVCommandDictionary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Table()) names.push_back(name);
  return names;
}

std::string KRVCommandDictionary::FactoryName(std::string_view className) {
  return "fctCreate" + std::string(className);
}

KRVCommandRegistration::KRVCommandRegistration(std::string_view className,
                                               KRVCommandFactory factory)
    : _ClassName(className), _Factory(factory) {
  KRVCommandDictionary::Add(_ClassName, _Factory);
  KRVJournal::Record("CommandRegistered", _ClassName);
}

KRVCommandRegistration::~KRVCommandRegistration() {
  KRVCommandDictionary::Remove(_ClassName, _Factory);
  KRVJournal::Record("CommandRemoved", _ClassName);
}
