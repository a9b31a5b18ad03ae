/*
 * Shows a message with a check button by which the user can turn a warning off. Build lays out the
 * controls and ties both the OK and the Close notification to OnClose, which writes the choice
 * through the caller's pointer and then asks for the dialog's destruction. The caller keeps the
 * flag and must let it live as long as the dialog.
 */
#include "KRVTPSHighlightLimitDlg.h"

#include "KRVDfcMetaClass.h"
#include "KRVDlgCheckButton.h"
#include "KRVDlgFrame.h"
#include "KRVDlgLabel.h"
#include "KRVMsgCatalog.h"

namespace {
// The resource catalog of the dialog class.
const char* const kCatalog = "KRVTPSHighlightLimitDlg";
}  // namespace

const KRVMetaObject& KRVTPSHighlightLimitDlg::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSHighlightLimitDlg", KRVFrmDialog::MetaObject());
  return meta;
}

KRVTPSHighlightLimitDlg::KRVTPSHighlightLimitDlg(KRVDialog* parent, bool* showWarning)
    : KRVFrmDialog(parent, "HighlightLimitDlg", DialogStyle), _pShowWarning(showWarning) {
  Build();
}

void KRVTPSHighlightLimitDlg::Build() {
  SetTitle(KRVMsgCatalog::BuildMessage(kCatalog, "HighlightLimitDlg.Title"));
  auto* frame = new KRVDlgFrame(this, "HighlightLimitFrame", FrameStyle);
  auto* label = new KRVDlgLabel(frame, "LimitInfo");
  label->SetText(KRVMsgCatalog::BuildMessage(kCatalog, "LimitInfo.Title"));
  _pCheckDisplayPanel = new KRVDlgCheckButton(frame, "CheckDisplayPanel");
  _pCheckDisplayPanel->SetTitle(KRVMsgCatalog::BuildMessage(kCatalog, "CheckDisplayPanel.Title"));

  frame->SetHorizontalAttachment(1, 0, {label});
  frame->SetHorizontalAttachment(2, 0, {_pCheckDisplayPanel});
  frame->SetVerticalAttachment(1, 0, {label, _pCheckDisplayPanel});
  SetHorizontalAttachment(1, 0, {frame});
  SetVerticalAttachment(1, 0, {frame});

  frame->SetVisibility(true);
  label->SetVisibility(true);
  _pCheckDisplayPanel->SetVisibility(true);
  // Starting unchecked, a dialog that is closed untouched leaves the caller's flag alone.
  _pCheckDisplayPanel->SetState(KRVDlgCheckButton::Unchecked);

  AddAnalyseNotificationCB(Notification::OK, [this](KRVDialog*, Notification) { OnClose(); });
  AddAnalyseNotificationCB(Notification::Close, [this](KRVDialog*, Notification) { OnClose(); });
}

void KRVTPSHighlightLimitDlg::OnClose() {
  // The flag is only ever lowered: checked writes false, unchecked leaves the old value and does
  // not write true. A null pointer is accepted, and the choice is then lost.
  if (_pCheckDisplayPanel->GetState() == KRVDlgCheckButton::Checked && _pShowWarning)
    *_pShowWarning = false;
  RequestDelayedDestruction();
}
