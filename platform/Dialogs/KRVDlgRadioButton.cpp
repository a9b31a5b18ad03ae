#include "KRVDlgRadioButton.h"

const KRVMetaObject& KRVDlgRadioButton::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgRadioButton", KRVDlgCheckButton::MetaObject(), "KRVDialogs");
  return meta;
}

void KRVDlgRadioButton::Check() {
  SetState(Checked);
  Send(Notification::Modify);
}
