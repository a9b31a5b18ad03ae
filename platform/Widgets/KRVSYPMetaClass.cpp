/*
 * Stores what a styled-widget class declares and answers lookups by walking from the class to its
 * bases. Bases are kept as names and resolved through the registry at each step, so a class may be
 * declared before its base.
 */
#include "KRVSYPMetaClass.h"

#include "KRVSYPMetaClassRegistry.h"

void KRVSYPMetaClass::DeclareClass(std::string_view name, std::string_view baseName,
                                   KRVSYPCreator creator) {
  _Name = name;
  _BaseName = baseName;
  _Creator = creator;
}

void KRVSYPMetaClass::DeclareProperty(std::string_view name, std::string_view type,
                                      KRVSYPGetter get, KRVSYPSetter set) {
  // Duplicates are not refused; within one class, FindProperty returns the first declared.
  _Properties.push_back({std::string(name), std::string(type), get, set});
}

void KRVSYPMetaClass::DeclareEvent(std::string_view name, std::string_view argsType,
                                   KRVSYPHandlerCreator createHandler) {
  _Events.push_back({std::string(name), std::string(argsType), createHandler});
}

const KRVSYPMetaClass* KRVSYPMetaClass::Base() const {
  // A class naming itself as its base counts as a root; otherwise the walks below would never end.
  return _BaseName.empty() || _BaseName == _Name ? nullptr
                                                 : KRVSYPMetaClassRegistry::Find(_BaseName);
}

const KRVSYPMetaClass::Property* KRVSYPMetaClass::FindProperty(std::string_view name) const {
  // The class itself is searched before its bases, so its own declaration hides a base's of the
  // same name. The pointer refers into the vector, so a later DeclareProperty on that class may
  // invalidate it.
  for (const KRVSYPMetaClass* meta = this; meta; meta = meta->Base())
    for (const Property& property : meta->_Properties)
      if (property._Name == name) return &property;
  return nullptr;
}

const KRVSYPMetaClass::Event* KRVSYPMetaClass::FindEvent(std::string_view name) const {
  for (const KRVSYPMetaClass* meta = this; meta; meta = meta->Base())
    for (const Event& event : meta->_Events)
      if (event._Name == name) return &event;
  return nullptr;
}

bool KRVSYPMetaClass::IsAKindOf(std::string_view name) const {
  // For "KRVSYPCollection" the walk tests that name, then "KRVISYPCollection". A base the registry
  // cannot find ends the walk unmatched.
  for (const KRVSYPMetaClass* meta = this; meta; meta = meta->Base())
    if (meta->_Name == name) return true;
  return false;
}
