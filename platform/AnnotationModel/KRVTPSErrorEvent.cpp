/*
 * Builds the error event's meta object on first request, under KRVNotification's.
 */
#include "KRVTPSErrorEvent.h"

const KRVMetaObject& KRVTPSErrorEvent::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVTPSErrorEvent", KRVNotification::MetaObject(), "KRVStandInModel");
  return meta;
}
