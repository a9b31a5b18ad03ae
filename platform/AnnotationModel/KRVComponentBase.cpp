/*
 * Creates numbered components through one registry keyed by family and number. Both public
 * instantiate functions pass their family to the same helper, which journals the request, looks up
 * the creator, calls it and asks the new component for the wanted interface. Entries are plain
 * function pointers, so replacing one affects later requests only.
 */
#include "KRVComponentBase.h"

#include <string>
#include <utility>

#include "KRVJournal.h"

namespace {
HRESULT Instantiate(KRVComponentFamily family, const char* familyName, int number,
                    const KRVInterfaceId& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // Recorded before the lookup, so a request for an unregistered number is journaled too.
  KRVJournal::Record("InstantiateComponent", std::string(familyName) + " " + std::to_string(number),
                     iid.Name());
  KRVComponentBaseCreator creator = KRVComponentBaseRegistry::Find(family, number);
  if (!creator) return E_FAIL;
  KRVBaseUnknown* component = creator();
  if (!component) return E_OUTOFMEMORY;
  HRESULT hr = component->QueryInterface(iid, out);
  // Gives back the creator's reference: after a successful query the caller's reference keeps the
  // component alive, otherwise nothing here holds it any longer.
  component->Release();
  return hr;
}
}  // namespace

std::string KRVRegistryKeyText(const KRVComponentNumber& key) {
  return std::string(key._Family == KRVComponentFamily::TPS ? "TPS " : "MBX ") +
         std::to_string(key._Number);
}

KRVComponentBaseRegistry::Registry& KRVComponentBaseRegistry::Table() {
  static Registry registry("ComponentBase");
  return registry;
}

void KRVComponentBaseRegistry::Set(KRVComponentFamily family, int number,
                                   KRVComponentBaseCreator creator) {
  // A taken number is refused by the registry, so the present entry goes first; removal needs its
  // own creator, hence the lookup.
  if (KRVComponentBaseCreator before = Find(family, number)) Remove(family, number, before);
  Table().Add({family, number}, creator);
}

void KRVComponentBaseRegistry::Remove(KRVComponentFamily family, int number,
                                      KRVComponentBaseCreator creator) {
  Table().Remove({family, number}, creator);
}

KRVComponentBaseCreator KRVComponentBaseRegistry::Find(KRVComponentFamily family, int number) {
  const KRVComponentBaseCreator* creator = Table().Find(KRVComponentNumber{family, number});
  return creator ? *creator : nullptr;
}

HRESULT KRVMBXInstantiateComponentBase(int number, const KRVInterfaceId& iid, void** out) {
  return Instantiate(KRVComponentFamily::MBX, "MBX", number, iid, out);
}

HRESULT KRVTPSInstantiateComponentBase(int number, const KRVInterfaceId& iid, void** out) {
  return Instantiate(KRVComponentFamily::TPS, "TPS", number, iid, out);
}
