#include "KRVPLMModelerEvent.h"

const KRVMetaObject& KRVPLMModelerEvent::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVPLMModelerEvent", KRVBaseUnknown::MetaObject(), "KRVPLM");
  return meta;
}

HRESULT KRVPLMModelerEvent::GetObjects(KRVListValKRVBaseUnknown_var& objects) const {
  for (const KRVBaseUnknown_var& object : _Objects) objects.Append(object);
  return S_OK;
}
