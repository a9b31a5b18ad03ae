/*
 * Builds the notification class's descriptor once, on the first call.
 */
#include "KRVNotification.h"

const KRVMetaObject& KRVNotification::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVNotification", KRVBaseUnknown::MetaObject(), "KRVSystem");
  return meta;
}
