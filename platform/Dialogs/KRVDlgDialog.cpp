/*
 * Supplies the dialog box's class description, derived from the base piece's.
 */
#include "KRVDlgDialog.h"

const KRVMetaObject& KRVDlgDialog::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgDialog", KRVDialog::MetaObject(), "KRVDialogs");
  return meta;
}
