/*
 * Supplies the push button's class description, derived from the base piece's.
 */
#include "KRVDlgPushButton.h"

const KRVMetaObject& KRVDlgPushButton::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgPushButton", KRVDialog::MetaObject(), "KRVDialogs");
  return meta;
}
