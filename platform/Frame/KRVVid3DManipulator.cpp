/*
 * Supplies the class descriptor, built on first call, that places this manipulator under
 * KRVManipulator.
 */
#include "KRVVid3DManipulator.h"

const KRVMetaObject& KRVVid3DManipulator::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVid3DManipulator", KRVManipulator::MetaObject(), "KRVVisualization");
  return meta;
}
