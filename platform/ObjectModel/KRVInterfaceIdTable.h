#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "KRVInterfaceId.h"

// Values by interface, for the lookups a query makes: an open-addressed table on the
// identifier's hash, so a lookup reads one or two slots. Names confirm a hash; an identifier
// whose name is static (KRVIid<I>) is recognised again by the address of its name, so the
// constants of the interfaces are confirmed without reading the name. Each module that queries
// an interface (the platform, the library, a test) has a constant of its own, at an address of
// its own: a slot remembers a few of them, so that queries from several modules in turn do not
// read the name each time.
template <class V>
class KRVInterfaceIdTable {
 public:
  // The value entered for `iid`, or null.
  const V* Find(const KRVInterfaceId& iid) const {
    const Slot* slot = SlotOf(iid);
    return slot && slot->_Used ? &slot->_Value : nullptr;
  }
  V* Find(const KRVInterfaceId& iid) { return const_cast<V*>(std::as_const(*this).Find(iid)); }

  // The value of `iid`, entered as `initial` when there is none yet.
  V& Enter(const KRVInterfaceId& iid, V initial = V()) {
    if ((_Count + 1) * 2 > _Slots.size()) Grow();
    Slot* slot = const_cast<Slot*>(SlotOf(iid));
    if (!slot->_Used) {
      slot->_Used = true;
      slot->_Hash = iid.Hash();
      slot->_Name = std::string(iid.Name());
      if (iid.IsStatic()) slot->Remember(iid.Name().data());
      slot->_Value = std::move(initial);
      ++_Count;
    }
    return slot->_Value;
  }

  std::size_t Size() const { return _Count; }
  void Clear() {
    _Slots.clear();
    _Count = 0;
  }

 private:
  static constexpr std::size_t kStaticNames = 4;

  struct Slot {
    bool _Used = false;
    std::uint64_t _Hash = 0;
    // Addresses of static names confirmed equal to _Name, the latest in turn replacing the
    // oldest.
    mutable const char* _pStaticNames[kStaticNames] = {};
    mutable std::size_t _NextStatic = 0;
    std::string _Name;
    V _Value{};

    bool IsKnownStatic(const char* name) const {
      for (const char* known : _pStaticNames)
        if (known == name) return true;
      return false;
    }
    void Remember(const char* name) const {
      _pStaticNames[_NextStatic] = name;
      _NextStatic = (_NextStatic + 1) % kStaticNames;
    }
  };

  static bool Matches(const Slot& slot, const KRVInterfaceId& iid) {
    if (slot._Hash != iid.Hash()) return false;
    const std::string_view name = iid.Name();
    if (iid.IsStatic() && slot._Name.size() == name.size() && slot.IsKnownStatic(name.data()))
      return true;
    if (std::string_view(slot._Name) != name) return false;
    if (iid.IsStatic()) slot.Remember(name.data());
    return true;
  }

  // The slot of `iid`, or the free slot where it goes; null while the table is empty.
  const Slot* SlotOf(const KRVInterfaceId& iid) const {
    if (_Slots.empty()) return nullptr;
    const std::size_t mask = _Slots.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(iid.Hash()) & mask;; i = (i + 1) & mask) {
      const Slot& slot = _Slots[i];
      if (!slot._Used || Matches(slot, iid)) return &slot;
    }
  }

  void Grow() {
    std::vector<Slot> old = std::move(_Slots);
    _Slots = std::vector<Slot>(old.empty() ? 8 : old.size() * 2);
    const std::size_t mask = _Slots.size() - 1;
    for (Slot& slot : old) {
      if (!slot._Used) continue;
      std::size_t i = static_cast<std::size_t>(slot._Hash) & mask;
      while (_Slots[i]._Used) i = (i + 1) & mask;
      _Slots[i] = std::move(slot);
    }
  }

  std::vector<Slot> _Slots;
  std::size_t _Count = 0;
};
