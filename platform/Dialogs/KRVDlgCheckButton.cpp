/*
 * Implements a check box whose click flips the state before sending Modify, so subscribers read
 * the new state.
 */
#include "KRVDlgCheckButton.h"

const KRVMetaObject& KRVDlgCheckButton::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgCheckButton", KRVDialog::MetaObject(), "KRVDialogs");
  return meta;
}

void KRVDlgCheckButton::Toggle() {
  _State = IsChecked() ? Unchecked : Checked;
  Send(Notification::Modify);
}

std::vector<std::string> KRVDlgCheckButton::GetTexts() const {
  std::vector<std::string> texts = KRVDialog::GetTexts();
  // The mark follows the title, if there is one.
  texts.push_back(IsChecked() ? "[x]" : "[ ]");
  return texts;
}
