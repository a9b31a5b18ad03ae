/*
 * Registers the class under KRVFrmWindow, in the KRVFrame module.
 */
#include "KRV2DLWindow.h"

const KRVMetaObject& KRV2DLWindow::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRV2DLWindow", KRVFrmWindow::MetaObject(), "KRVFrame");
  return meta;
}
