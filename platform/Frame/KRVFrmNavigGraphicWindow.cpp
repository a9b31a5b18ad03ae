/*
 * Supplies the navigation window's metaclass, derived from KRVFrmWindow's and built on first use.
 */
#include "KRVFrmNavigGraphicWindow.h"

const KRVMetaObject& KRVFrmNavigGraphicWindow::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVFrmNavigGraphicWindow", KRVFrmWindow::MetaObject(), "KRVFrame");
  return meta;
}
