/*
 * Keeps the table of extensions by (late type, interface) and answers an object's queries from it.
 * Static registrations fill the table while they live. Beside it runs a count of entries per
 * interface, which has to change together with the table: QueryExtension turns a query away on a
 * zero count without looking at the table.
 */
#include "KRVExtensionDictionary.h"

#include "KRVInterfaceIdTable.h"
#include "KRVJournal.h"

namespace {
// Entries per interface: most queries an object does not answer itself ask for an interface
// no extension answers, and end here without a lookup by type.
KRVInterfaceIdTable<int>& EntriesPerInterface() {
  static KRVInterfaceIdTable<int> counts;
  return counts;
}
}  // namespace

// Built on first use, so a static registration in another source file can call it during start-up.
// It is complete before that registration's constructor ends, so it is destroyed later and the
// registration's destructor can still remove entries.
KRVExtensionDictionary::Registry& KRVExtensionDictionary::Table() {
  static Registry table("Extension");
  return table;
}

bool KRVExtensionDictionary::Add(const Entry& entry) {
  if (!Table().Add({entry._LateType, entry._Interface}, entry)) return false;
  ++EntriesPerInterface().Enter(KRVInterfaceId(entry._Interface));
  return true;
}

void KRVExtensionDictionary::Remove(const std::string& lateType, const std::string& interfaceName,
                                    const KRVMetaObject* implementation) {
  const Entry* entry = Find(lateType, interfaceName);
  if (!entry || entry->_pImplementation != implementation) return;
  // `entry` points into the table and dangles once this call has removed it.
  if (!Table().Remove({lateType, interfaceName}, *entry)) return;
  // The counter stays in place when it falls to zero, which is why QueryExtension tests the value
  // as well as the pointer.
  if (int* count = EntriesPerInterface().Find(KRVInterfaceId(interfaceName))) --*count;
}

const KRVExtensionDictionary::Entry* KRVExtensionDictionary::Find(std::string_view lateType,
                                                                  std::string_view interfaceName) {
  return Table().Find(KRVExtensionLookup{lateType, KRVInterfaceId(interfaceName)});
}

std::vector<KRVExtensionDictionary::Entry> KRVExtensionDictionary::Entries() {
  std::vector<Entry> entries;
  for (auto& [key, entry] : Table().Entries()) entries.push_back(entry);
  return entries;
}

bool KRVExtensionDictionary::ExtendsNothing(std::string_view lateType) {
  return lateType.empty() || lateType == "KRVnull" || lateType == "KRVNull";
}

std::string_view KRVExtensionDictionary::LookupType(const KRVBaseUnknown& object) {
  const char* lateType = object.GetLateType();
  // A null late type counts as empty and so falls back to the class name.
  std::string_view type = lateType ? lateType : "";
  return ExtendsNothing(type) ? std::string_view(object.ClassName()) : type;
}

std::vector<std::string> KRVExtensionDictionary::ExtendedTypes(
    const KRVMetaObject& implementation) {
  std::vector<std::string> types;
  for (const std::string& lateType : implementation.LateTypes())
    if (!ExtendsNothing(lateType)) types.push_back(lateType);
  // {"Part", "KRVNull"} gives just "Part"; {"KRVnull"} alone gives the class name.
  if (types.empty()) types.emplace_back(implementation.ClassName());
  return types;
}

HRESULT KRVExtensionDictionary::QueryExtension(KRVBaseUnknown* object, const KRVInterfaceId& iid,
                                               void** ppv) {
  *ppv = nullptr;
  const int* entries = EntriesPerInterface().Find(iid);
  if (!entries || *entries == 0) return E_NOINTERFACE;
  std::string_view type = LookupType(*object);
  const Entry* entry = Table().Find(KRVExtensionLookup{type, iid});
  if (!entry) return E_NOINTERFACE;
  // For an extension this is its host, so an instance is looked for on the host even when the
  // query came in through an extension.
  KRVBaseUnknown* owner = object->GetImpl();
  if (KRVBaseUnknown* kept = owner->FindExtension(*entry->_pImplementation))
    return kept->QueryOwnInterface(iid, ppv);
  KRVBaseUnknown* product = entry->_Creator(object);
  if (!product) return E_FAIL;
  KRVJournal::Record("ExtensionCreated", type, entry->_CreatorName);
  HRESULT hr = product->QueryOwnInterface(iid, ppv);
  // Drops the creator's reference whether or not the query succeeded. For a direct extension the
  // count is the host's, and the instance stays attached for the next query.
  product->Release();
  return hr;
}

KRVExtensionRegistration::KRVExtensionRegistration(const KRVMetaObject& implementation,
                                                   std::string_view interfaceName,
                                                   std::string_view creatorName,
                                                   KRVExtensionCreator creator)
    : _Implementation(implementation), _Interface(interfaceName) {
  for (const std::string& type : KRVExtensionDictionary::ExtendedTypes(implementation)) {
    if (!KRVExtensionDictionary::Add(
            {type, _Interface, &implementation, std::string(creatorName), creator}))
      continue;
    // Only accepted types are noted, so the destructor leaves alone an entry that was there first.
    _Entered.push_back(type);
    KRVRegistryJournal("Extension", "Registered", type + "/" + _Interface);
  }
}

KRVExtensionRegistration::~KRVExtensionRegistration() {
  for (const std::string& type : _Entered) {
    KRVExtensionDictionary::Remove(type, _Interface, &_Implementation);
    KRVRegistryJournal("Extension", "Removed", type + "/" + _Interface);
  }
}
