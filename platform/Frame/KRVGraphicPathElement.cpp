/*
 * Supplies the graphic path's metaclass, derived from KRVPathElement's and built on first use.
 */
#include "KRVGraphicPathElement.h"

const KRVMetaObject& KRVGraphicPathElement::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVGraphicPathElement", KRVPathElement::MetaObject(), "KRVFrame");
  return meta;
}
