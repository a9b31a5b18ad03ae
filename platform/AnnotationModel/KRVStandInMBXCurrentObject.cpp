#include "KRVStandInMBXCurrentObject.h"

const KRVMetaObject& KRVStandInMBXCurrentObject::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInMBXCurrentObject", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInMBXCurrentObject::Create() {
  return new KRVStandInMBXCurrentObject;
}
