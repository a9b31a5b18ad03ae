/*
 * Describes the notification class as derived from KRVNotification, and clears the item pointer on
 * destruction.
 */
#include "KRVTPSTeachBubbleBarNotif.h"

#include "KRVDfcMetaClass.h"

const KRVMetaObject& KRVTPSTeachBubbleBarNotif::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSTeachBubbleBarNotif", KRVNotification::MetaObject());
  return meta;
}

KRVTPSTeachBubbleBarNotif::~KRVTPSTeachBubbleBarNotif() {
  _Item = nullptr;
}
