/*
 * Registers the class under KRVNotification; the notification carries no data.
 */
#include "KRVCSOChangeNotification.h"

const KRVMetaObject& KRVCSOChangeNotification::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVCSOChangeNotification", KRVNotification::MetaObject(), "KRVFrame");
  return meta;
}
