#pragma once

#include "KRVFrmDialog.h"
#include "KRVTPSBrowserUIBase.h"

class KRVDlgCheckButton;

// The warning shown once when a selection is too large to be cross-highlighted: the dialog
// "HighlightLimitDlg" with, in its frame "HighlightLimitFrame", the label "LimitInfo" and the
// check box "CheckDisplayPanel". Closing it (OK or the window's close) with the check box
// checked clears the flag it was given, so that the warning is not shown again; then the
// dialog asks for its own destruction. Its texts come from the catalog of its class.
class KRV_DFC_API KRVTPSHighlightLimitDlg : public KRVFrmDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr unsigned int DialogStyle = 0x40600;
  static constexpr unsigned int FrameStyle = 0x80000;

  // `showWarning` must outlive the dialog (the process-wide flag of the controller).
  KRVTPSHighlightLimitDlg(KRVDialog* parent, bool* showWarning);

 private:
  void Build();
  void OnClose();

  bool* _pShowWarning;
  KRVDlgCheckButton* _pCheckDisplayPanel = nullptr;
};
