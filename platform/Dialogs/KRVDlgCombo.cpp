/*
 * Supplies the combo's class description, which names the line list as base.
 */
#include "KRVDlgCombo.h"

const KRVMetaObject& KRVDlgCombo::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgCombo", KRVDlgLineList::MetaObject(), "KRVDialogs");
  return meta;
}
