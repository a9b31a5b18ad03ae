#include "KRVComponentRegistry.h"

#include <map>

#include "KRVJournal.h"

namespace {
std::map<std::string, KRVComponentCreator, std::less<>>& Table() {
  static std::map<std::string, KRVComponentCreator, std::less<>> table;
  return table;
}
}  // namespace

void KRVComponentRegistry::Add(const std::string& name, KRVComponentCreator creator) {
  Table().emplace(name, creator);
}

void KRVComponentRegistry::Remove(const std::string& name, KRVComponentCreator creator) {
  auto it = Table().find(name);
  if (it != Table().end() && it->second == creator) Table().erase(it);
}

KRVComponentCreator KRVComponentRegistry::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> KRVComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, creator] : Table()) names.push_back(name);
  return names;
}

KRVComponentRegistration::KRVComponentRegistration(std::string_view name,
                                                   KRVComponentCreator creator)
    : _Name(name), _Creator(creator) {
  KRVComponentRegistry::Add(_Name, _Creator);
}

KRVComponentRegistration::~KRVComponentRegistration() {
  KRVComponentRegistry::Remove(_Name, _Creator);
}

HRESULT KRVInstantiateComponent(std::string_view name, const KRVInterfaceId& iid, void** ppv) {
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  KRVJournal::Record("InstantiateComponent", name, iid.Name());
  KRVComponentCreator creator = KRVComponentRegistry::Find(name);
  if (!creator) return E_FAIL;
  KRVBaseUnknown* component = creator();
  if (!component) return E_OUTOFMEMORY;
  HRESULT hr = component->QueryInterface(iid, ppv);
  component->Release();
  return hr;
}
