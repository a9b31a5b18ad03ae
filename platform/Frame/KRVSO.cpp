#include "KRVSO.h"

#include <algorithm>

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
  KRVPathElement_var path(element);
  return std::any_of(_Elements.begin(), _Elements.end(), [&](const KRVBaseUnknown_var& e) {
    if (e.get() == element) return true;
    KRVPathElement_var other(e.get());
    return path && other && path->IsSamePath(*other);
  });
}
