/*
 * Builds the metadata of KRVSYPEventArgs once, on first request, under KRVBaseUnknown's.
 */
#include "KRVSYPEventArgs.h"

const KRVMetaObject& KRVSYPEventArgs::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVSYPEventArgs", KRVBaseUnknown::MetaObject(), "KRVStyledWidgets");
  return meta;
}
