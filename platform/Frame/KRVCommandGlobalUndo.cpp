/*
 * Supplies the class description and destructor of a base whose undo hooks are empty.
 */
#include "KRVCommandGlobalUndo.h"

const KRVMetaObject& KRVCommandGlobalUndo::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVCommandGlobalUndo", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVCommandGlobalUndo::~KRVCommandGlobalUndo() = default;
