/*
 * Builds the constraint type's meta object on first use and returns that same one afterwards.
 */
#include "KRVVidLaySideAttachConstraints.h"

const KRVMetaObject& KRVVidLaySideAttachConstraints::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVVidLaySideAttachConstraints", KRVBaseUnknown::MetaObject(), "KRVTooltips");
  return meta;
}
