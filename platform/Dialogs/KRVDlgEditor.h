#pragma once

#include "KRVDialog.h"

// A text field; it also reads and writes a number.
class KRV_PLATFORM_API KRVDlgEditor : public KRVDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgEditor(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDialog(parent, name, style) {}

  const KRVUnicodeString& GetText() const { return _Text; }
  void SetText(const KRVUnicodeString& text) { _Text = text; }
  // The text read as a number; 0.0 when it is not one.
  double GetValue() const;
  void SetValue(double value) { _Text = KRVUnicodeString::BuildFromNum(value); }
  // The user types `text`: sets it and sends Modify.
  void Type(const KRVUnicodeString& text);
  // How many characters wide the field is.
  void SetVisibleTextWidth(int characters) { _VisibleWidth = characters; }
  int GetVisibleTextWidth() const { return _VisibleWidth; }

  std::vector<std::string> GetTexts() const override;

 private:
  KRVUnicodeString _Text;
  int _VisibleWidth = 0;
};
