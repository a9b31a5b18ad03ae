#pragma once

#include "KRVDlgDialog.h"

// A notification box: a message with a title. Shown blocked, it waits for the user's answer;
// the stand-in user answers at once with the box's default answer ("OK" unless set), and the
// box is logged on the screen (KRVDlgScreen::BlockedBoxes).
class KRV_PLATFORM_API KRVDlgNotify : public KRVDlgDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgNotify(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDlgDialog(parent, name, style) {}

  // Shows `text` under `title` and returns the answer once the user has given it.
  std::string DisplayBlocked(const KRVUnicodeString& text, const KRVUnicodeString& title);
  // Sets text and title for a box shown without blocking (SetVisibility).
  void SetText(const KRVUnicodeString& text) { _Text = text; }
  const KRVUnicodeString& GetText() const { return _Text; }

  std::vector<std::string> GetTexts() const override;

  // Stand-in control: the answer the user gives to every box shown blocked.
  static void SetDefaultAnswer(const std::string& answer);

 private:
  KRVUnicodeString _Text;
};
