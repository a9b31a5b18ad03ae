/*
 * Keeps the radio buttons under one father exclusive: checking one clears its radio siblings
 * through SetState, not SetChecked, so the walk never starts again from a sibling.
 */
#include "KRVDlgRadioButton.h"

const KRVMetaObject& KRVDlgRadioButton::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgRadioButton", KRVDlgCheckButton::MetaObject(), "KRVDialogs");
  return meta;
}

void KRVDlgRadioButton::SetChecked(bool checked) {
  SetState(checked ? Checked : Unchecked);
  if (!checked || !GetFather()) return;
  for (const KRVVar<KRVDialog>& sibling : GetFather()->GetChildren())
    if (sibling.get() != this && sibling->IsAKindOf("KRVDlgRadioButton"))
      static_cast<KRVDlgRadioButton*>(sibling.get())->SetState(Unchecked);
}

void KRVDlgRadioButton::Check() {
  SetChecked(true);
  // Sent last, so the receiver finds the siblings already cleared.
  Send(Notification::Modify);
}
