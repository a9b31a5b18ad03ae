/*
 * Implements a text field that stores only text and parses it again each time a number is asked
 * for.
 */
#include "KRVDlgEditor.h"

#include <cstdlib>

const KRVMetaObject& KRVDlgEditor::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgEditor", KRVDialog::MetaObject(), "KRVDialogs");
  return meta;
}

double KRVDlgEditor::GetValue() const {
  const char* begin = _Text.Std().c_str();
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  // strtod leaves end at begin when no number leads the text. Trailing characters are ignored, so
  // "12 mm" gives 12.0.
  return end == begin ? 0.0 : value;
}

void KRVDlgEditor::Type(const KRVUnicodeString& text) {
  _Text = text;
  Send(Notification::Modify);
}

std::vector<std::string> KRVDlgEditor::GetTexts() const {
  std::vector<std::string> texts = KRVDialog::GetTexts();
  texts.push_back(_Text.Std());
  return texts;
}
