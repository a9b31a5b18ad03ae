/*
 * Builds the event's class descriptor once, on first use, and appends the stored objects behind
 * whatever the caller's list already holds.
 */
#include "KRVPLMModelerEvent.h"

const KRVMetaObject& KRVPLMModelerEvent::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVPLMModelerEvent", KRVBaseUnknown::MetaObject(), "KRVPLM");
  return meta;
}

HRESULT KRVPLMModelerEvent::GetObjects(KRVListValKRVBaseUnknown_var& objects) const {
  objects.Append(_Objects);
  return S_OK;
}
