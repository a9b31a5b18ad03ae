/*
 * Fills in class descriptors and follows their base pointers to tell whether a class is of a named
 * kind.
 */
#include "KRVMetaObject.h"

KRVMetaObject::KRVMetaObject(std::string_view className, KRVClassKind kind,
                             const KRVMetaObject* base, std::vector<std::string> lateTypes,
                             std::string_view framework)
    : _ClassName(className),
      _Kind(kind),
      _pBase(base),
      _LateTypes(std::move(lateTypes)),
      _Framework(framework) {
  // LateType() takes front() of this list, which must therefore never be empty.
  if (_LateTypes.empty()) _LateTypes.emplace_back("KRVnull");
}

KRVMetaObject KRVMetaObject::Class(std::string_view className, const KRVMetaObject& base,
                                   std::string_view framework) {
  return KRVMetaObject(className, KRVClassKind::Ordinary, &base, {"KRVnull"}, framework);
}

bool KRVMetaObject::IsAKindOf(std::string_view name) const {
  // Starts at this descriptor, so a class is a kind of itself, and ends after the one with a null
  // base.
  for (const KRVMetaObject* meta = this; meta; meta = meta->_pBase)
    if (meta->_ClassName == name) return true;
  return false;
}
