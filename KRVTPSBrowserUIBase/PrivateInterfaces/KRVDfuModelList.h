#pragma once

#include <unordered_set>
#include <utility>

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

// Removes every later occurrence of an object (same implementation object), keeping the first
// one in place. Linear: membership is a hash of identities.
inline void RemoveDuplicates(KRVListValKRVBaseUnknown_var& list) {
  std::unordered_set<KRVBaseUnknown*> seen;
  seen.reserve(static_cast<size_t>(list.Size()));
  auto& items = list.Items();
  size_t kept = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (seen.insert(Identity(items[i].get())).second) items[kept++] = std::move(items[i]);
  items.resize(kept);
}

}  // namespace KRVDfuModelList
