/*
 * Maps class names to command factories through one shared table that adding, removing, finding
 * and listing all go through.
 */
#include "KRVCommandDictionary.h"

KRVCommandDictionary::Registry& KRVCommandDictionary::Table() {
  static Registry table("Command");
  return table;
}

bool KRVCommandDictionary::Add(std::string_view className, KRVCommandFactory factory) {
  // Refused before the table is touched, so an empty name or null factory never becomes an entry
  // through this call.
  if (className.empty() || !factory) return false;
  return Table().Add(std::string(className), factory);
}

void KRVCommandDictionary::Remove(std::string_view className, KRVCommandFactory factory) {
  Table().Remove(std::string(className), factory);
}

KRVCommandFactory KRVCommandDictionary::Find(std::string_view className) {
  const KRVCommandFactory* factory = Table().Find(className);
  // Hands out a copy of the factory, so callers hold no pointer into the table.
  return factory ? *factory : nullptr;
}

std::vector<std::string> KRVCommandDictionary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Table().Entries()) names.push_back(name);
  return names;
}

std::string KRVCommandDictionary::FactoryName(std::string_view className) {
  return "fctCreate" + std::string(className);
}
