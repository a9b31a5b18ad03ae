/*
 * Supplies the label's class description, derived from the base piece's.
 */
#include "KRVDlgLabel.h"

const KRVMetaObject& KRVDlgLabel::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgLabel", KRVDialog::MetaObject(), "KRVDialogs");
  return meta;
}
