/*
 * Builds the camera's class description once, on the first call.
 */
#include "KRVFrm3DCamera.h"

const KRVMetaObject& KRVFrm3DCamera::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVFrm3DCamera", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}
