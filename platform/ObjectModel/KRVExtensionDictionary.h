#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVBaseUnknown.h"
#include "KRVRegistry.h"

// Creates the object that answers an interface for `object`: a new instance of the
// extension class bound to it (direct) or a forwarding tie bound to the implementation.
// Returns an acquired pointer, or null.
using KRVExtensionCreator = KRVBaseUnknown* (*)(KRVBaseUnknown* object);

// The key of an extension: the late type it extends and the interface it answers.
struct KRVExtensionKey {
  std::string _LateType;
  std::string _Interface;
};

// What a query looks an extension up by, without building strings.
struct KRVExtensionLookup {
  std::string_view _LateType;
  KRVInterfaceId _Interface;
};

struct KRVExtensionKeyHash {
  using is_transparent = void;
  static std::size_t Combine(std::uint64_t lateType, std::uint64_t interfaceHash) {
    return static_cast<std::size_t>(lateType ^ (interfaceHash * 0x9E3779B97F4A7C15ull));
  }
  std::size_t operator()(const KRVExtensionKey& key) const {
    return Combine(KRVHashName(key._LateType), KRVHashName(key._Interface));
  }
  std::size_t operator()(const KRVExtensionLookup& key) const {
    return Combine(KRVHashName(key._LateType), key._Interface.Hash());
  }
};

struct KRVExtensionKeyEqual {
  using is_transparent = void;
  bool operator()(const KRVExtensionKey& a, const KRVExtensionKey& b) const {
    return a._LateType == b._LateType && a._Interface == b._Interface;
  }
  bool operator()(const KRVExtensionLookup& a, const KRVExtensionKey& b) const {
    return a._LateType == b._LateType && a._Interface.Name() == b._Interface;
  }
  bool operator()(const KRVExtensionKey& a, const KRVExtensionLookup& b) const {
    return (*this)(b, a);
  }
};

inline std::string KRVRegistryKeyText(const KRVExtensionKey& key) {
  return key._LateType + "/" + key._Interface;
}

// The extension dictionary, keyed by (late type, interface).
//
// The late type of a class that extends nothing ("KRVnull" or "KRVNull") is not a key: such a
// class's entries are keyed by its own class name, and an object whose late type is one of
// these is looked up by its class name, so the entries of a class answer for objects of that
// class and no other.
class KRV_PLATFORM_API KRVExtensionDictionary {
 public:
  struct Entry {
    std::string _LateType;
    std::string _Interface;
    const KRVMetaObject* _pImplementation;
    std::string _CreatorName;  // CreateBOA... or CreateTIE...
    KRVExtensionCreator _Creator;

    bool operator==(const Entry& other) const {
      return _pImplementation == other._pImplementation && _Creator == other._Creator;
    }
  };
  // False, with a diagnostic, when (late type, interface) has an entry already.
  static bool Add(const Entry& entry);
  static void Remove(const std::string& lateType, const std::string& interfaceName,
                     const KRVMetaObject* implementation);
  static const Entry* Find(std::string_view lateType, std::string_view interfaceName);
  // In registration order.
  static std::vector<Entry> Entries();

  // The type an object's extensions are looked up by: its late type, or its class name when
  // it extends nothing.
  static std::string_view LookupType(const KRVBaseUnknown& object);
  // The types a class's entries are attached to, in order: its late types, or its class name
  // when it extends nothing.
  static std::vector<std::string> ExtendedTypes(const KRVMetaObject& implementation);
  static bool ExtendsNothing(std::string_view lateType);

  // Answers `iid` for `object` through the extension registered for its type. A direct
  // extension is created once per object and kept by it; a creation function whose product
  // does not answer `iid` itself gives E_NOINTERFACE.
  static HRESULT QueryExtension(KRVBaseUnknown* object, const KRVInterfaceId& iid, void** ppv);

 private:
  using Registry = KRVRegistry<KRVExtensionKey, Entry, KRVExtensionKeyHash, KRVExtensionKeyEqual>;
  // Entered and removed only through Add and Remove, which keep the entries per interface.
  static Registry& Table();
};

// Registers one extension entry for the lifetime of a static: the entry is attached to each
// extended type in the order given and removed again at unload. "ExtensionRegistered" is
// journaled for each type it was entered for; a type whose key is taken is refused with a
// diagnostic.
class KRV_PLATFORM_API KRVExtensionRegistration {
 public:
  KRVExtensionRegistration(const KRVMetaObject& implementation, std::string_view interfaceName,
                           std::string_view creatorName, KRVExtensionCreator creator);
  ~KRVExtensionRegistration();
  KRVExtensionRegistration(const KRVExtensionRegistration&) = delete;
  KRVExtensionRegistration& operator=(const KRVExtensionRegistration&) = delete;

  // The types the entry was entered for, in order.
  const std::vector<std::string>& EnteredTypes() const { return _Entered; }

 private:
  const KRVMetaObject& _Implementation;
  std::string _Interface;
  std::vector<std::string> _Entered;
};
