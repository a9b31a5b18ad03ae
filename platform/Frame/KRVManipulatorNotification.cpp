/*
 * Describes the manipulator notification's class to the metaobject system, as derived from
 * KRVNotification.
 */
#include "KRVManipulatorNotification.h"

const KRVMetaObject& KRVManipulatorNotification::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVManipulatorNotification", KRVNotification::MetaObject(), "KRVVisualization");
  return meta;
}
