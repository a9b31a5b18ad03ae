/*
 * Holds selected objects in the order they were added and decides when two of them count as the
 * same. Contains goes through IsSame, which looks into paths, while RemoveElement compares
 * pointers alone.
 */
#include "KRVSO.h"

#include <algorithm>
#include <functional>

#include "KRVPathElement.h"

const KRVMetaObject& KRVSO::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVSO", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

KRVBaseUnknown* KRVSO::GetElement(int position) const {
  if (position < 1 || position > GetSize()) return nullptr;
  return _Elements[static_cast<size_t>(position - 1)].get();
}

// Duplicates are kept; null is ignored.
void KRVSO::AddElement(KRVBaseUnknown* element) {
  if (element) _Elements.emplace_back(element);
}

void KRVSO::RemoveElement(KRVBaseUnknown* element) {
  std::erase_if(_Elements, [element](const KRVBaseUnknown_var& e) { return e.get() == element; });
}

void KRVSO::Empty() {
  _Elements.clear();
}

bool KRVSO::Contains(KRVBaseUnknown* element) const {
  return std::any_of(_Elements.begin(), _Elements.end(),
                     [element](const KRVBaseUnknown_var& e) { return IsSame(e.get(), element); });
}

bool KRVSO::IsSame(KRVBaseUnknown* a, KRVBaseUnknown* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  KRVPathElement_var pathA(a);
  KRVPathElement_var pathB(b);
  return pathA && pathB && pathA->IsSamePath(*pathB);
}

// Mixes in one object at a time, and the multiplication after each makes their order count: for a
// path of A then B the key is mix(mix(start, A), B). An empty path yields the start value, and an
// object that is no path is keyed by its own pointer.
std::size_t KRVSO::Key(KRVBaseUnknown* element) {
  auto mix = [](std::size_t key, const void* object) {
    return (key ^ std::hash<const void*>()(object)) * 0x100000001B3ull;
  };
  KRVPathElement_var path(element);
  if (!path) return mix(0, element);
  std::size_t key = 0xCBF29CE484222325ull;
  for (const KRVBaseUnknown_var& e : path->Elements()) key = mix(key, e ? e->GetImpl() : nullptr);
  return key;
}
