/*
 * Builds the notification's metaobject once, on the first call.
 */
#include "KRVSettingNotif.h"

const KRVMetaObject& KRVSettingNotif::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVSettingNotif", KRVNotification::MetaObject(), "KRVSettings");
  return meta;
}
