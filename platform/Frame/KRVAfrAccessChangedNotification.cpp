/*
 * Registers the class under KRVNotification, so that run-time type queries see it as a
 * notification.
 */
#include "KRVAfrAccessChangedNotification.h"

const KRVMetaObject& KRVAfrAccessChangedNotification::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class("KRVAfrAccessChangedNotification",
                                                         KRVNotification::MetaObject(), "KRVFrame");
  return meta;
}
