/*
 * Builds the metadata of KRVModify once, on first request, under KRVNotification's.
 */
#include "KRVModify.h"

const KRVMetaObject& KRVModify::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVModify", KRVNotification::MetaObject(), "KRVVisualization");
  return meta;
}
