/*
 * Supplies this notification's single meta object, created when first asked for.
 */
#include "KRVTPSTolUpdate.h"

const KRVMetaObject& KRVTPSTolUpdate::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVTPSTolUpdate", KRVNotification::MetaObject(), "KRVStandInModel");
  return meta;
}
