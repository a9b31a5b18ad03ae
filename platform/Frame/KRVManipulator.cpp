/*
 * Describes the manipulator class to the metaobject system, directly under KRVBaseUnknown.
 */
#include "KRVManipulator.h"

const KRVMetaObject& KRVManipulator::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVManipulator", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}
