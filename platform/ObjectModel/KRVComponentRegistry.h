#pragma once

#include <string>
#include <vector>

#include "KRVBaseUnknown.h"
#include "KRVRegistry.h"

// Creates a named component; returns an acquired pointer or null.
using KRVComponentCreator = KRVBaseUnknown* (*)();

// The host's creation-function registry for components created by name.
class KRV_PLATFORM_API KRVComponentRegistry {
 public:
  using Registry = KRVRegistry<std::string, KRVComponentCreator>;
  static Registry& Table();

  // Enters `creator` under `name`; false, with a diagnostic, when the name is taken.
  static bool Add(std::string_view name, KRVComponentCreator creator);
  // Removes the entry only when it is the one `creator` made.
  static void Remove(std::string_view name, KRVComponentCreator creator);
  static KRVComponentCreator Find(std::string_view name);
  // Names in registration order.
  static std::vector<std::string> Names();
};

// Registers a named component for the lifetime of a static ("ComponentRegistered",
// "ComponentRemoved").
class KRV_PLATFORM_API KRVComponentRegistration
    : public KRVScopedRegistration<KRVComponentRegistry::Registry, std::string,
                                   KRVComponentCreator> {
 public:
  KRVComponentRegistration(std::string_view name, KRVComponentCreator creator)
      : KRVScopedRegistration(KRVComponentRegistry::Table(), std::string(name), creator) {}
};

// Creates the component `name` and returns its interface `iid`; a failure status and no
// object when the name is unknown or the component lacks the interface (E_NOINTERFACE).
KRV_PLATFORM_API HRESULT KRVInstantiateComponent(std::string_view name, const KRVInterfaceId& iid,
                                                 void** ppv);

template <class I>
HRESULT KRVInstantiateComponent(std::string_view name, I** out) {
  return KRVInstantiateComponent(name, KRVIid<I>, reinterpret_cast<void**>(out));
}
