#include "KRVExtensionDictionary.h"

#include <algorithm>
#include <map>
#include <utility>

#include "KRVJournal.h"

namespace {
using Key = std::pair<std::string, std::string>;
using ByInterface = std::map<std::string, KRVExtensionDictionary::Entry, std::less<>>;

// Late type, then interface: a query looks both up without building a string.
std::map<std::string, ByInterface, std::less<>>& Table() {
  static std::map<std::string, ByInterface, std::less<>> table;
  return table;
}

// Registration order, for listing.
std::vector<Key>& Order() {
  static std::vector<Key> order;
  return order;
}
}  // namespace

void KRVExtensionDictionary::Add(const Entry& entry) {
  if (Table()[entry._LateType].emplace(entry._Interface, entry).second)
    Order().push_back(Key{entry._LateType, entry._Interface});
}

void KRVExtensionDictionary::Remove(const std::string& lateType, const std::string& interfaceName,
                                    const KRVMetaObject* implementation) {
  auto type = Table().find(lateType);
  if (type == Table().end()) return;
  auto it = type->second.find(interfaceName);
  if (it == type->second.end() || it->second._pImplementation != implementation) return;
  type->second.erase(it);
  if (type->second.empty()) Table().erase(type);
  std::erase(Order(), Key{lateType, interfaceName});
}

const KRVExtensionDictionary::Entry* KRVExtensionDictionary::Find(std::string_view lateType,
                                                                  std::string_view interfaceName) {
  auto type = Table().find(lateType);
  if (type == Table().end()) return nullptr;
  auto it = type->second.find(interfaceName);
  return it == type->second.end() ? nullptr : &it->second;
}

std::vector<KRVExtensionDictionary::Entry> KRVExtensionDictionary::Entries() {
  std::vector<Entry> entries;
  for (const auto& [lateType, interfaceName] : Order())
    entries.push_back(Table().at(lateType).at(interfaceName));
  return entries;
}

HRESULT KRVExtensionDictionary::QueryExtension(KRVBaseUnknown* object, const KRVInterfaceId& iid,
                                               void** ppv) {
  *ppv = nullptr;
  const Entry* entry = Find(object->GetLateType(), iid.Name());
  if (!entry) return E_NOINTERFACE;
  KRVBaseUnknown* extension = entry->_Creator(object);
  if (!extension) return E_FAIL;
  KRVJournal::Record("ExtensionCreated", object->GetLateType(), entry->_CreatorName);
  HRESULT hr = extension->QueryInterface(iid, ppv);
  extension->Release();
  return hr;
}

KRVExtensionRegistration::KRVExtensionRegistration(const KRVMetaObject& implementation,
                                                   std::string_view interfaceName,
                                                   std::string_view creatorName,
                                                   KRVExtensionCreator creator)
    : _Implementation(implementation), _Interface(interfaceName) {
  for (const std::string& lateType : implementation.LateTypes())
    KRVExtensionDictionary::Add(
        {lateType, _Interface, &implementation, std::string(creatorName), creator});
}

KRVExtensionRegistration::~KRVExtensionRegistration() {
  for (const std::string& lateType : _Implementation.LateTypes())
    KRVExtensionDictionary::Remove(lateType, _Interface, &_Implementation);
}
