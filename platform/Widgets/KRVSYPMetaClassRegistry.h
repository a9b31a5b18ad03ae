#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "KRVSYPMetaClass.h"

// The styled-widget classes by name: those the toolkit declares itself ("KRVVidCtl",
// "KRVISYPCollection", "KRVSYPCollection") and those a loaded module builds through its
// metaclass builder ("<class>SYPMetaClassBuilder" in the command dictionary). A module class
// is built on first lookup ("SYPMetaClassBuilt" in the journal) and forgotten when its builder
// leaves the dictionary (the module was unloaded).
class KRV_PLATFORM_API KRVSYPMetaClassRegistry {
 public:
  static constexpr const char* BuilderSuffix = "SYPMetaClassBuilder";

  // The class of that name, or null; the pointer stays valid while the class's module is loaded.
  static const KRVSYPMetaClass* Find(std::string_view name);
  // A new instance of the class (owned by the caller), or null.
  static KRVBaseUnknown* CreateInstance(std::string_view name);
  // The toolkit's own classes.
  static void Declare(std::unique_ptr<KRVSYPMetaClass> meta);
};
