#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVBaseUnknown.h"
#include "KRVRegistry.h"

// Creates a command (or another object created by name) from the argument its header gives;
// returns a new object owned by the caller, or null when allocation fails. A library exports
// it as `extern "C"` under "fctCreate" followed by the class name.
using KRVCommandFactory = KRVBaseUnknown* (*)(void* argument);

// The host's dictionary of commands and other objects created by class name.
class KRV_PLATFORM_API KRVCommandDictionary {
 public:
  using Registry = KRVRegistry<std::string, KRVCommandFactory>;
  static Registry& Table();

  // Enters `factory` under `className`; false, with a diagnostic, when the name is taken
  // (the first entry stays) or nothing is given.
  static bool Add(std::string_view className, KRVCommandFactory factory);
  // Removes the entry only when it is the one `factory` made.
  static void Remove(std::string_view className, KRVCommandFactory factory);
  static KRVCommandFactory Find(std::string_view className);
  // Names in registration order.
  static std::vector<std::string> Names();

  // The exported name of the factory of `className`: "fctCreate" + className.
  static std::string FactoryName(std::string_view className);
};

// Registers a command for the lifetime of a static: entered when the library is loaded,
// removed when it is unloaded ("CommandRegistered", "CommandRemoved", journaled only for an
// entry that was entered; a second entry of a name is refused with a diagnostic).
class KRV_PLATFORM_API KRVCommandRegistration
    : public KRVScopedRegistration<KRVCommandDictionary::Registry, std::string, KRVCommandFactory> {
 public:
  KRVCommandRegistration(std::string_view className, KRVCommandFactory factory)
      : KRVScopedRegistration(KRVCommandDictionary::Table(), std::string(className), factory) {}
};
