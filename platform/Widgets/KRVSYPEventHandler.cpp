/*
 * Builds the metadata of KRVSYPEventHandler once, on first request, under KRVBaseUnknown's.
 */
#include "KRVSYPEventHandler.h"

const KRVMetaObject& KRVSYPEventHandler::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVSYPEventHandler", KRVBaseUnknown::MetaObject(), "KRVStyledWidgets");
  return meta;
}
