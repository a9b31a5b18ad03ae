/*
 * Describes the notification class once, on first use, as derived from KRVNotification.
 */
#include "KRVTPSCSONotification.h"

#include "KRVDfcMetaClass.h"

const KRVMetaObject& KRVTPSCSONotification::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSCSONotification", KRVNotification::MetaObject());
  return meta;
}
