#include "KRVComponentBase.h"

#include <map>
#include <string>
#include <utility>

#include "KRVJournal.h"

namespace {
std::map<std::pair<KRVComponentFamily, int>, KRVComponentBaseCreator>& Table() {
  static std::map<std::pair<KRVComponentFamily, int>, KRVComponentBaseCreator> table;
  return table;
}

HRESULT Instantiate(KRVComponentFamily family, const char* familyName, int number,
                    const KRVInterfaceId& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  KRVJournal::Record("InstantiateComponent", std::string(familyName) + " " + std::to_string(number),
                     iid.Name());
  KRVComponentBaseCreator creator = KRVComponentBaseRegistry::Find(family, number);
  if (!creator) return E_FAIL;
  KRVBaseUnknown* component = creator();
  if (!component) return E_OUTOFMEMORY;
  HRESULT hr = component->QueryInterface(iid, out);
  component->Release();
  return hr;
}
}  // namespace

void KRVComponentBaseRegistry::Set(KRVComponentFamily family, int number,
                                   KRVComponentBaseCreator creator) {
  Table()[{family, number}] = creator;
}

void KRVComponentBaseRegistry::Remove(KRVComponentFamily family, int number) {
  Table().erase({family, number});
}

KRVComponentBaseCreator KRVComponentBaseRegistry::Find(KRVComponentFamily family, int number) {
  auto it = Table().find({family, number});
  return it == Table().end() ? nullptr : it->second;
}

void KRVComponentBaseRegistry::Clear() {
  Table().clear();
}

HRESULT KRVMBXInstantiateComponentBase(int number, const KRVInterfaceId& iid, void** out) {
  return Instantiate(KRVComponentFamily::MBX, "MBX", number, iid, out);
}

HRESULT KRVTPSInstantiateComponentBase(int number, const KRVInterfaceId& iid, void** out) {
  return Instantiate(KRVComponentFamily::TPS, "TPS", number, iid, out);
}
