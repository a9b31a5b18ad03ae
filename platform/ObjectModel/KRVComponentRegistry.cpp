/*
 * Keeps the table of named creation functions and instantiates components from it, handing the
 * caller one requested interface instead of the object the creator returned.
 */
#include "KRVComponentRegistry.h"

#include "KRVJournal.h"

KRVComponentRegistry::Registry& KRVComponentRegistry::Table() {
  // Built on first use, so a static registration in another source file can reach it whatever the
  // initialization order.
  static Registry table("Component");
  return table;
}

bool KRVComponentRegistry::Add(std::string_view name, KRVComponentCreator creator) {
  if (name.empty() || !creator) return false;
  return Table().Add(std::string(name), creator);
}

void KRVComponentRegistry::Remove(std::string_view name, KRVComponentCreator creator) {
  Table().Remove(std::string(name), creator);
}

KRVComponentCreator KRVComponentRegistry::Find(std::string_view name) {
  const KRVComponentCreator* creator = Table().Find(name);
  return creator ? *creator : nullptr;
}

std::vector<std::string> KRVComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, creator] : Table().Entries()) names.push_back(name);
  return names;
}

HRESULT KRVInstantiateComponent(std::string_view name, const KRVInterfaceId& iid, void** ppv) {
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  KRVJournal::Record("InstantiateComponent", name, iid.Name());
  KRVComponentCreator creator = KRVComponentRegistry::Find(name);
  // An unknown name gives E_FAIL, while a known creator that returns null gives E_OUTOFMEMORY.
  if (!creator) return E_FAIL;
  KRVBaseUnknown* component = creator();
  if (!component) return E_OUTOFMEMORY;
  HRESULT hr = component->QueryInterface(iid, ppv);
  // Drops the creation reference. A component starting at 1 goes to 2 in a successful query and
  // back to 1 here; after a failed query this destroys it.
  component->Release();
  return hr;
}
