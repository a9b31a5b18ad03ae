/*
 * Describes the indicator class to the metaobject system, as derived from KRVManipulator.
 */
#include "KRVIndicator.h"

const KRVMetaObject& KRVIndicator::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVIndicator", KRVManipulator::MetaObject(), "KRVVisualization");
  return meta;
}
