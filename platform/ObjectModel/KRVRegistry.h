#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KRVExport.h"
#include "KRVInterfaceId.h"

// Reports a second entry for a key a registry already holds: logged as an error and journaled
// ("<kind>Refused", key). The first entry stays.
KRV_PLATFORM_API void KRVRegistryRefused(std::string_view kind, std::string_view key);
// Journals what a scoped registration entered or removed ("<kind>Registered",
// "<kind>Removed").
KRV_PLATFORM_API void KRVRegistryJournal(std::string_view kind, std::string_view what,
                                         std::string_view key);

// Hash of names for the registries: the same for a std::string and a view of it.
struct KRVNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return static_cast<std::size_t>(KRVHashName(name));
  }
};

// The text a diagnostic or a journal entry gives for a key.
inline std::string_view KRVRegistryKeyText(const std::string& key) {
  return key;
}

// One dictionary of the host: values by key, listed in registration order. The extension,
// component and command dictionaries are instances; each keeps one static registry and
// libraries fill it through scoped registrations (KRVScopedRegistration), so that every
// dictionary agrees on keys, duplicates and unload:
// - a key holds one entry: a second Add of it is refused with a diagnostic;
// - an entry is removed only by the value that made it, so a refused registration does not
//   take out the entry that was there first.
template <class Key, class Value, class Hash = KRVNameHash, class Equal = std::equal_to<>>
class KRVRegistry {
 public:
  using Entry = std::pair<Key, Value>;

  explicit KRVRegistry(std::string_view kind) : _Kind(kind) {}
  KRVRegistry(const KRVRegistry&) = delete;
  KRVRegistry& operator=(const KRVRegistry&) = delete;

  // "Command", "Component", "Extension", ...: names the journal entries and diagnostics.
  const std::string& Kind() const { return _Kind; }

  // Enters `value` under `key`. False, with a diagnostic, when the key is taken.
  bool Add(const Key& key, Value value) {
    if (_Index.find(key) != _Index.end()) {
      KRVRegistryRefused(_Kind, KRVRegistryKeyText(key));
      return false;
    }
    auto it = _Entries.insert(_Entries.end(), Entry(key, std::move(value)));
    _Index.emplace(key, it);
    return true;
  }

  // Removes the entry of `key` when it holds `value`; false when it does not.
  bool Remove(const Key& key, const Value& value) {
    auto found = _Index.find(key);
    if (found == _Index.end() || !(found->second->second == value)) return false;
    _Entries.erase(found->second);
    _Index.erase(found);
    return true;
  }

  // The value under `key` (a Key or anything Hash and Equal accept for it), or null.
  template <class K>
  const Value* Find(const K& key) const {
    auto found = _Index.find(key);
    return found == _Index.end() ? nullptr : &found->second->second;
  }

  std::vector<Entry> Entries() const { return {_Entries.begin(), _Entries.end()}; }
  std::size_t Size() const { return _Entries.size(); }
  bool IsEmpty() const { return _Entries.empty(); }

  // Drops every entry; for the platform's reset of what tests and scenes registered.
  void Clear() {
    _Index.clear();
    _Entries.clear();
  }

 private:
  std::string _Kind;
  std::list<Entry> _Entries;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash, Equal> _Index;
};

// Registers one entry for the lifetime of a static (or of a test's scope): entered when the
// library is loaded, removed when it is unloaded. "<kind>Registered" is journaled only when
// the entry was entered, and then "<kind>Removed" when it leaves.
template <class Registry, class Key, class Value>
class KRVScopedRegistration {
 public:
  KRVScopedRegistration(Registry& registry, Key key, Value value)
      : _Registry(registry), _Key(std::move(key)), _Value(std::move(value)) {
    _Entered = _Registry.Add(_Key, _Value);
    if (_Entered) KRVRegistryJournal(_Registry.Kind(), "Registered", KRVRegistryKeyText(_Key));
  }
  ~KRVScopedRegistration() {
    if (_Entered && _Registry.Remove(_Key, _Value))
      KRVRegistryJournal(_Registry.Kind(), "Removed", KRVRegistryKeyText(_Key));
  }
  KRVScopedRegistration(const KRVScopedRegistration&) = delete;
  KRVScopedRegistration& operator=(const KRVScopedRegistration&) = delete;

  // False when the key was taken already.
  bool Entered() const { return _Entered; }

 private:
  Registry& _Registry;
  Key _Key;
  Value _Value;
  bool _Entered = false;
};
