#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVSYPEventHandler.h"
#include "KRVSYPValue.h"

// Reads or writes a property of `object` (an instance of the declaring class).
using KRVSYPGetter = HRESULT (*)(KRVBaseUnknown* object, KRVSYPValue& value);
using KRVSYPSetter = HRESULT (*)(KRVBaseUnknown* object, const KRVSYPValue& value);
// Creates an empty instance of the class; the caller owns the reference. Null on failure.
using KRVSYPCreator = KRVBaseUnknown* (*)();
// Creates the handler of an event for `target`, or null when it refuses the target.
using KRVSYPHandlerCreator = KRVSYPEventHandler* (*)(KRVBaseUnknown* target);

// The introspection of a styled-widget class: its name and base class, how to create an
// instance, its typed properties (read-only when they have no setter) and the events it handles.
// Lookups go up the base classes through the registry.
class KRV_PLATFORM_API KRVSYPMetaClass {
 public:
  struct Property {
    std::string _Name;
    std::string _Type;  // "int", "KRVUnicodeString", an interface name
    KRVSYPGetter _Get;
    KRVSYPSetter _Set;  // null: read-only
  };
  struct Event {
    std::string _Name;
    std::string _ArgsType;  // "KRVSYPEventArgs"
    KRVSYPHandlerCreator _CreateHandler;
  };

  void DeclareClass(std::string_view name, std::string_view baseName, KRVSYPCreator creator);
  void DeclareProperty(std::string_view name, std::string_view type, KRVSYPGetter get,
                       KRVSYPSetter set = nullptr);
  void DeclareEvent(std::string_view name, std::string_view argsType,
                    KRVSYPHandlerCreator createHandler);

  const std::string& Name() const { return _Name; }
  const std::string& BaseName() const { return _BaseName; }
  const std::vector<Property>& Properties() const { return _Properties; }
  const std::vector<Event>& Events() const { return _Events; }

  // Declared here or by a base class; null when none.
  const Property* FindProperty(std::string_view name) const;
  const Event* FindEvent(std::string_view name) const;
  // True for this class's name and every base name.
  bool IsAKindOf(std::string_view name) const;
  // A new instance, or null when the class has no creation function.
  KRVBaseUnknown* CreateInstance() const { return _Creator ? _Creator() : nullptr; }

 private:
  const KRVSYPMetaClass* Base() const;

  std::string _Name;
  std::string _BaseName;
  KRVSYPCreator _Creator = nullptr;
  std::vector<Property> _Properties;
  std::vector<Event> _Events;
};
