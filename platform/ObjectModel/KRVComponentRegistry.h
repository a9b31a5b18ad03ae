#pragma once

#include <string>
#include <vector>

#include "KRVBaseUnknown.h"

// Creates a named component; returns an acquired pointer or null.
using KRVComponentCreator = KRVBaseUnknown* (*)();

// The host's creation-function registry for components created by name.
class KRV_PLATFORM_API KRVComponentRegistry {
 public:
  static void Add(const std::string& name, KRVComponentCreator creator);
  static void Remove(const std::string& name, KRVComponentCreator creator);
  static KRVComponentCreator Find(std::string_view name);
  static std::vector<std::string> Names();
};

// Registers a named component for the lifetime of a static.
class KRV_PLATFORM_API KRVComponentRegistration {
 public:
  KRVComponentRegistration(std::string_view name, KRVComponentCreator creator);
  ~KRVComponentRegistration();
  KRVComponentRegistration(const KRVComponentRegistration&) = delete;
  KRVComponentRegistration& operator=(const KRVComponentRegistration&) = delete;

 private:
  std::string _Name;
  KRVComponentCreator _Creator;
};

// Creates the component `name` and returns its interface `iid`; a failure status and no
// object when the name is unknown or the component lacks the interface.
KRV_PLATFORM_API HRESULT KRVInstantiateComponent(std::string_view name, const KRVInterfaceId& iid,
                                                 void** ppv);

template <class I>
HRESULT KRVInstantiateComponent(std::string_view name, I** out) {
  return KRVInstantiateComponent(name, I::Iid(), reinterpret_cast<void**>(out));
}
