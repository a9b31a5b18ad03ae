/*
 * Gives objects access to their properties by name, by finding the metaclass in the registry and
 * calling the accessor it declares. Change announcements take a separate path: they are counted
 * per object and journaled, without checking that the property exists.
 */
#include "KRVSYPIntrospectable.h"

#include "KRVJournal.h"
#include "KRVSYPMetaClassRegistry.h"

const KRVMetaObject& KRVSYPIntrospectable::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVSYPIntrospectable", KRVBaseUnknown::MetaObject(), "KRVStyledWidgets");
  return meta;
}

const KRVSYPMetaClass* KRVSYPIntrospectable::GetMetaClass() {
  // Looked up on every call rather than cached, because the registry drops a module's metaclass
  // once its builder is gone.
  return KRVSYPMetaClassRegistry::Find(ClassName());
}

HRESULT KRVSYPIntrospectable::GetProperty(const char* name, KRVSYPValue& value) {
  const KRVSYPMetaClass* meta = GetMetaClass();
  const KRVSYPMetaClass::Property* property = meta && name ? meta->FindProperty(name) : nullptr;
  if (!property || !property->_Get) return E_FAIL;
  return property->_Get(GetImpl(), value);
}

HRESULT KRVSYPIntrospectable::SetProperty(const char* name, const KRVSYPValue& value) {
  const KRVSYPMetaClass* meta = GetMetaClass();
  const KRVSYPMetaClass::Property* property = meta && name ? meta->FindProperty(name) : nullptr;
  if (!property) return E_FAIL;
  // A known property without a setter is told apart from an unknown one, which gave E_FAIL above.
  if (!property->_Set) return E_UNEXPECTED;
  return property->_Set(GetImpl(), value);
}

HRESULT KRVSYPIntrospectable::DispatchModifyProperty(const char* name) {
  if (!name) return E_INVALIDARG;
  // A name not seen before starts at 0, so its first announcement makes the count 1.
  ++_Modified[name];
  KRVJournal::Record("ModifyProperty", ClassName(), name);
  return S_OK;
}

int KRVSYPIntrospectable::ModifyCount(const char* name) const {
  auto it = name ? _Modified.find(std::string_view(name)) : _Modified.end();
  return it == _Modified.end() ? 0 : it->second;
}
