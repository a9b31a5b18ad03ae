/*
 * Builds the type's meta object once, with KRVBaseUnknown as its parent.
 */
#include "KRVVidFraBoxProperties.h"

const KRVMetaObject& KRVVidFraBoxProperties::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVidFraBoxProperties", KRVBaseUnknown::MetaObject(), "KRVTooltips");
  return meta;
}
