#pragma once

#include <string>
#include <vector>

#include "KRVBaseUnknown.h"

// Creates the object that answers an interface for `object`: a new instance of the
// extension class bound to it (direct) or a forwarding tie bound to a new implementation.
// Returns an acquired pointer, or null.
using KRVExtensionCreator = KRVBaseUnknown* (*)(KRVBaseUnknown* object);

// The extension dictionary, keyed by (late type, interface).
class KRV_PLATFORM_API KRVExtensionDictionary {
 public:
  struct Entry {
    std::string _LateType;
    std::string _Interface;
    const KRVMetaObject* _pImplementation;
    std::string _CreatorName;  // CreateBOA... or CreateTIE...
    KRVExtensionCreator _Creator;
  };

  static void Add(const Entry& entry);
  static void Remove(const std::string& lateType, const std::string& interfaceName,
                     const KRVMetaObject* implementation);
  static const Entry* Find(std::string_view lateType, std::string_view interfaceName);
  static std::vector<Entry> Entries();

  // Answers `iid` for `object` through the extension registered for its late type.
  static HRESULT QueryExtension(KRVBaseUnknown* object, const KRVInterfaceId& iid, void** ppv);
};

// Registers one extension entry for the lifetime of a static: the entry is attached to each
// extended type in the order given and removed again at unload.
class KRV_PLATFORM_API KRVExtensionRegistration {
 public:
  KRVExtensionRegistration(const KRVMetaObject& implementation, std::string_view interfaceName,
                           std::string_view creatorName, KRVExtensionCreator creator);
  ~KRVExtensionRegistration();
  KRVExtensionRegistration(const KRVExtensionRegistration&) = delete;
  KRVExtensionRegistration& operator=(const KRVExtensionRegistration&) = delete;

 private:
  const KRVMetaObject& _Implementation;
  std::string _Interface;
};
