/*
 * Keeps a hash index beside the base class's element list, so that IsMember examines only the
 * elements sharing a key. Additions enter both, a removal rebuilds the index and Empty clears it.
 * Silent additions are counted until EndAddElements resets the count and journals the set's size.
 */
#include "KRVHSO.h"

#include <functional>

#include "KRVJournal.h"
#include "KRVPathElement.h"

const KRVMetaObject& KRVHSO::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class("KRVHSO", KRVSO::MetaObject(), "KRVFrame");
  return meta;
}

std::size_t KRVHSO::KeyOf(KRVBaseUnknown* element) {
  // A path by the implementations of its elements; any other object by its implementation.
  std::size_t key = 0;
  auto mix = [&key](KRVBaseUnknown* object) {
    const std::size_t h = std::hash<const void*>()(object ? object->GetImpl() : nullptr);
    // The mix depends on order, so A/B and B/A normally get different keys. Equal keys only select
    // candidates; IsMember makes the real comparison.
    key ^= h + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2);
  };
  if (KRVPathElement_var path(element); path)
    for (const KRVBaseUnknown_var& e : path->Elements()) mix(e.get());
  else
    mix(element);
  return key;
}

void KRVHSO::Index(KRVBaseUnknown* element) {
  // The index stores plain pointers and relies on _Elements to keep the objects alive, so the two
  // must change together.
  _Index.emplace(KeyOf(element), element);
}

void KRVHSO::Reindex() {
  _Index.clear();
  for (const KRVBaseUnknown_var& e : _Elements) Index(e.get());
}

void KRVHSO::AddElements(KRVBaseUnknown* element) {
  if (!element) return;
  KRVSO::AddElement(element);
  Index(element);
  ++_Pending;
}

void KRVHSO::AddElement(KRVBaseUnknown* element) {
  AddElements(element);
  EndAddElements();
}

void KRVHSO::RemoveElement(KRVBaseUnknown* element) {
  KRVSO::RemoveElement(element);
  // Rebuilt from what the base class kept, at a cost that grows with the size of the set.
  Reindex();
}

void KRVHSO::Empty() {
  KRVSO::Empty();
  _Index.clear();
  KRVJournal::Record("Empty", "HSO");
}

void KRVHSO::EndAddElements() {
  ++_Notifications;
  _Pending = 0;
  KRVJournal::Record("EndAddElements", "HSO", std::to_string(GetSize()));
}

bool KRVHSO::IsMember(KRVBaseUnknown* element) const {
  if (!element) return false;
  KRVPathElement_var path(element);
  auto [from, to] = _Index.equal_range(KeyOf(element));
  for (auto it = from; it != to; ++it) {
    if (it->second->IsEqual(element)) return true;
    KRVPathElement_var other(it->second);
    // Two distinct path objects over the same elements share a key and are matched here.
    if (path && other && path->IsSamePath(*other)) return true;
  }
  return false;
}
