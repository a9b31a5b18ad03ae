#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "KRVITPSList.h"
#include "KRVListValKRVBaseUnknown_var.h"

// Walks and gathers the counted lists of the annotation model and the library's 1-based lists.
namespace KRVDfuModelList {

// An object as its base handle; null for null.
inline KRVBaseUnknown_var ToBase(KRVBaseUnknown* object) {
  KRVBaseUnknown_var base;
  if (object)
    object->QueryInterface(KRVIid<KRVBaseUnknown>, reinterpret_cast<void**>(base.GetAddress()));
  return base;
}

// Calls `visit(index, item)` for every item of `list` in order, while it answers true; an item
// that cannot be fetched is passed as null. False when there is no list or it cannot be counted.
template <class Visit>
bool ForEach(KRVITPSList* list, Visit visit) {
  unsigned int count = 0;
  if (!list || FAILED(list->Count(count))) return false;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown_var item;
    if (FAILED(list->Item(i, item.GetAddress()))) item = nullptr;
    if (!visit(i, item)) break;
  }
  return true;
}

// The list a query answered, adopted; null when the query failed.
inline KRVVar<KRVITPSList> Adopted(KRVITPSList* list, HRESULT hr) {
  return KRVVar<KRVITPSList>::Adopt(SUCCEEDED(hr) ? list : nullptr);
}

// Appends every item of `list` as a base handle (null items too).
inline bool AppendAll(KRVITPSList* list, KRVListValKRVBaseUnknown_var& out) {
  return ForEach(list, [&out](unsigned int, const KRVBaseUnknown_var& item) {
    out.Append(ToBase(item));
    return true;
  });
}

// The implementation object that identifies `object`; null for null.
inline KRVBaseUnknown* Identity(KRVBaseUnknown* object) {
  return object ? object->GetImpl() : nullptr;
}

// A set of implementation objects: an open-addressed table on the pointer, sized for what it
// is to hold, so that adding and looking up allocate nothing.
class IdentitySet {
 public:
  explicit IdentitySet(std::size_t expected) {
    std::size_t size = 16;
    while (size < expected * 2) size *= 2;
    _Slots.resize(size, nullptr);
  }
  // Adds `identity` (not null); false when it is there already.
  bool Insert(KRVBaseUnknown* identity) {
    if ((_Count + 1) * 2 > _Slots.size()) Grow();
    std::size_t i = SlotOf(identity);
    if (_Slots[i]) return false;
    _Slots[i] = identity;
    ++_Count;
    return true;
  }
  bool Contains(KRVBaseUnknown* identity) const { return _Slots[SlotOf(identity)] != nullptr; }

 private:
  std::size_t SlotOf(KRVBaseUnknown* identity) const {
    const std::size_t mask = _Slots.size() - 1;
    auto bits = reinterpret_cast<std::uintptr_t>(identity);
    bits ^= bits >> 17;
    std::size_t i = static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull) & mask;
    while (_Slots[i] && _Slots[i] != identity) i = (i + 1) & mask;
    return i;
  }
  void Grow() {
    std::vector<KRVBaseUnknown*> old = std::move(_Slots);
    _Slots.assign(old.size() * 2, nullptr);
    for (KRVBaseUnknown* identity : old)
      if (identity) _Slots[SlotOf(identity)] = identity;
  }

  std::vector<KRVBaseUnknown*> _Slots;
  std::size_t _Count = 0;
};

// Removes every later occurrence of an object (same implementation object), keeping the first
// one in place; null entries stay. Linear: membership is a hash of identities.
inline void RemoveDuplicates(KRVListValKRVBaseUnknown_var& list) {
  IdentitySet seen(static_cast<std::size_t>(list.Size()));
  auto& items = list.Items();
  std::size_t kept = 0;
  bool null = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    KRVBaseUnknown* identity = Identity(items[i].get());
    const bool first = identity ? seen.Insert(identity) : !std::exchange(null, true);
    if (first) items[kept++] = std::move(items[i]);
  }
  items.resize(kept);
}

}  // namespace KRVDfuModelList
