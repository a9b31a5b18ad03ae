/*
 * Walks, searches and cuts a chain of objects held from root to leaf. Both walks move one shared
 * cursor, so an Init call must precede each walk and two walks of one path cannot be interleaved.
 * Interface searches go through IndexOf, which starts at the leaf.
 */
#include "KRVPathElement.h"

const KRVMetaObject& KRVPathElement::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVPathElement", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

KRVBaseUnknown* KRVPathElement::operator[](int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return _Elements[static_cast<size_t>(index)].get();
}

KRVBaseUnknown* KRVPathElement::NextChildElement() {
  if (_Cursor < 0 || _Cursor >= GetSize()) return nullptr;
  return _Elements[static_cast<size_t>(_Cursor++)].get();
}

// After the top is answered the cursor is -1, so both walks answer null until an Init call.
KRVBaseUnknown* KRVPathElement::NextFatherElement() {
  if (_Cursor < 0 || _Cursor >= GetSize()) return nullptr;
  return _Elements[static_cast<size_t>(_Cursor--)].get();
}

int KRVPathElement::IndexOf(std::string_view interfaceName) const {
  const KRVInterfaceId iid{interfaceName};
  for (int i = GetSize() - 1; i >= 0; --i) {
    KRVBaseUnknown* element = _Elements[static_cast<size_t>(i)].get();
    if (!element) continue;
    void* p = nullptr;
    // The query serves only as a test: the reference it yields is released at once.
    if (SUCCEEDED(element->QueryInterface(iid, &p)) && p) {
      KRVReleaseInterface(p);
      return i;
    }
  }
  return -1;
}

KRVBaseUnknown* KRVPathElement::SearchObject(std::string_view interfaceName) const {
  int index = IndexOf(interfaceName);
  return index < 0 ? nullptr : _Elements[static_cast<size_t>(index)].get();
}

KRVPathElement* KRVPathElement::GetSubPath(std::string_view interfaceName) const {
  int index = IndexOf(interfaceName);
  if (index < 0) return nullptr;
  // The +1 keeps the matching element: a match at index 2 of five gives a path of three.
  return new KRVPathElement(
      std::vector<KRVBaseUnknown_var>(_Elements.begin(), _Elements.begin() + index + 1));
}

bool KRVPathElement::IsSamePath(const KRVPathElement& other) const {
  if (other.GetSize() != GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i)
    if (!(_Elements[static_cast<size_t>(i)] == other._Elements[static_cast<size_t>(i)]))
      return false;
  return true;
}
