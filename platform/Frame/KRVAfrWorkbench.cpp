/*
 * Registers the class directly under KRVBaseUnknown, in the KRVFrame module.
 */
#include "KRVAfrWorkbench.h"

const KRVMetaObject& KRVAfrWorkbench::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVAfrWorkbench", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}
