#pragma once

#include "KRVDialog.h"

// A check box. Its host state is 0x40000 when checked and 0x80000 when not; the user's click
// toggles it and sends Modify.
class KRV_PLATFORM_API KRVDlgCheckButton : public KRVDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr unsigned int Checked = 0x40000;
  static constexpr unsigned int Unchecked = 0x80000;

  KRVDlgCheckButton(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDialog(parent, name, style) {}

  unsigned int GetState() const { return _State; }
  void SetState(unsigned int state) { _State = state == Checked ? Checked : Unchecked; }
  bool IsChecked() const { return _State == Checked; }
  // The user's click.
  void Toggle();

  // KRVDialog
  HRESULT Press() override {
    Toggle();
    return S_OK;
  }

  std::vector<std::string> GetTexts() const override;

 private:
  unsigned int _State = Unchecked;
};
