#pragma once

#include "KRVDlgCheckButton.h"

// A radio button: a check box whose click only ever checks it. The radio buttons of one frame
// are exclusive: checking one, by the user or by program, unchecks the others.
class KRV_PLATFORM_API KRVDlgRadioButton : public KRVDlgCheckButton {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgRadioButton(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDlgCheckButton(parent, name, style) {}
  // The user's click: checks the button and sends Modify.
  void Check();
  // Checks the button by program (no notification); unchecking leaves the others alone.
  void SetChecked(bool checked);

  // KRVDialog
  HRESULT Press() override {
    Check();
    return S_OK;
  }
};
