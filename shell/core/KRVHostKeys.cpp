/*
 * Builds the reference text that the keys command prints: the kinds of model objects with their
 * places, keys and children, then the script step keywords, then the operations the host's modules
 * can be asked for. The last part needs the modules library. When that library cannot be opened or
 * gives no registry, the text simply ends before that part and is still returned.
 */
#include <sstream>

#include "KRVHostAskRow.h"
#include "KRVHostAskStep.h"
#include "KRVHostAttribute.h"
#include "KRVHostRunner.h"
#include "KRVHostStepRow.h"
#include "KRVLibraryLoader.h"
#include "KRVStandInKind.h"

std::string KRVHostKeys(const std::string& modulesPath) {
  std::ostringstream out;
  out << "Kinds of model objects, where each may stand, and the keys each takes besides "
         "\"name\", \"kind\" and \"note\":\n";
  for (const KRVStandInKind& kind : KRVStandInKind::All()) {
    if (!kind._Named) continue;
    out << "\n" << kind._Name << ": " << kind._Doc;
    // The dereference looks at the first character, so an empty late type prints nothing.
    if (*kind._LateType) out << " (late type \"" << kind._LateType << "\")";
    std::string places;
    for (const char* parentName : kind._Parents) {
      const KRVStandInKind* parent = KRVStandInKind::Find(parentName);
      // An empty parent name stands for the top level and is kept. A name that finds no kind, or
      // finds one that is not named, is left out of the places.
      if (*parentName && (!parent || !parent->_Named)) continue;
      places += (places.empty() ? "" : ", ") +
                (*parentName ? std::string("in ") + parentName : std::string("at the top"));
    }
    out << "\n  stands " << places << "\n";
    for (const KRVHostAttribute* attribute : KRVHostAttribute::Of(kind))
      out << "  " << attribute->_Key << (attribute->_Required ? " (required)" : "") << ": "
          << attribute->_Doc << "\n";
    if (!kind.Children().empty()) {
      out << "  children: nodes of the kinds";
      for (const std::string& child : kind.Children()) out << " " << child;
      out << "\n";
    }
  }
  out << "\nScript steps:";
  for (const std::string& keyword : KRVHostStepRow::Keywords()) out << " " << keyword;
  out << "\n";

  // The operations of the host's modules come with them (loading them loads the library).
  KRVLibraryLoader modules;
  if (modulesPath.empty() || FAILED(modules.Open(modulesPath))) return out.str();
  KRVHostAskRegistry* rows = KRVHostAskRowsOf(modules);
  if (!rows) return out.str();
  out << "\nWhat the host's modules ask (\"ask\": operation, \"of\": class, or \"object\" and "
         "\"interface\"; \"arguments\"):\n";
  for (const auto& [key, row] : rows->Entries()) {
    out << "\n" << key << (row->_OfObject ? " (of an object)" : "") << ": " << row->_Doc << "\n";
    for (const KRVHostAskRow::Argument& argument : row->_Arguments)
      out << "  " << argument._Name << (argument._Required ? "" : " (optional)") << ": "
          << argument._Doc << "\n";
  }
  return out.str();
}
