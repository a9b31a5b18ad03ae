/*
 * Builds the intersection type's meta object once and hands out the same one.
 */
#include "KRVGraphicElementIntersection.h"

const KRVMetaObject& KRVGraphicElementIntersection::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVGraphicElementIntersection", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}
