/*
 * Builds the layout type's meta object on first use and shares it afterwards.
 */
#include "KRVVidFraLayoutData.h"

const KRVMetaObject& KRVVidFraLayoutData::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVidFraLayoutData", KRVBaseUnknown::MetaObject(), "KRVTooltips");
  return meta;
}
