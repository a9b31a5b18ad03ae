/*
 * Supplies the frame's class description, derived from the base piece's.
 */
#include "KRVDlgFrame.h"

const KRVMetaObject& KRVDlgFrame::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgFrame", KRVDialog::MetaObject(), "KRVDialogs");
  return meta;
}
