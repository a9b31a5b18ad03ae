/*
 * Builds the metadata of KRVRep once, on first request, under KRVBaseUnknown's.
 */
#include "KRVRep.h"

const KRVMetaObject& KRVRep::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVRep", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}
