/*
 * Describes the preselection class to the metaobject system, as derived from KRVSO.
 */
#include "KRVPSO.h"

const KRVMetaObject& KRVPSO::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class("KRVPSO", KRVSO::MetaObject(), "KRVFrame");
  return meta;
}
