/*
 * Builds the meta object once, with KRVRep as its parent.
 */
#include "KRV3DRep.h"

const KRVMetaObject& KRV3DRep::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRV3DRep", KRVRep::MetaObject(), "KRVVisualization");
  return meta;
}
