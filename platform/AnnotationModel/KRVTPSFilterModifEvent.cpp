/*
 * Creates the filter event's meta object once, with KRVNotification's as its parent.
 */
#include "KRVTPSFilterModifEvent.h"

const KRVMetaObject& KRVTPSFilterModifEvent::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVTPSFilterModifEvent", KRVNotification::MetaObject(), "KRVStandInModel");
  return meta;
}
