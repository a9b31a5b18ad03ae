#include "KRVExtensionDictionary.h"

#include <algorithm>
#include <map>
#include <utility>

#include "KRVJournal.h"

namespace {
using Key = std::pair<std::string, std::string>;

std::map<Key, KRVExtensionDictionary::Entry, std::less<>>& Table() {
  static std::map<Key, KRVExtensionDictionary::Entry, std::less<>> table;
  return table;
}

// Registration order, for listing.
std::vector<Key>& Order() {
  static std::vector<Key> order;
  return order;
}
}  // namespace

void KRVExtensionDictionary::Add(const Entry& entry) {
  Key key{entry._LateType, entry._Interface};
  if (Table().emplace(key, entry).second) Order().push_back(key);
}

void KRVExtensionDictionary::Remove(const std::string& lateType, const std::string& interfaceName,
                                    const KRVMetaObject* implementation) {
  Key key{lateType, interfaceName};
  auto it = Table().find(key);
  if (it == Table().end() || it->second._pImplementation != implementation) return;
  Table().erase(it);
  std::erase(Order(), key);
}

const KRVExtensionDictionary::Entry* KRVExtensionDictionary::Find(std::string_view lateType,
                                                                  std::string_view interfaceName) {
  auto it = Table().find(Key{std::string(lateType), std::string(interfaceName)});
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<KRVExtensionDictionary::Entry> KRVExtensionDictionary::Entries() {
  std::vector<Entry> entries;
  for (const Key& key : Order()) entries.push_back(Table().at(key));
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
