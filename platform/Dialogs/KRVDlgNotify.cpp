/*
 * Implements a message box that answers itself: showing it blocked stores the text and title,
 * journals the call, logs the box with its answer and returns that answer without waiting.
 */
#include "KRVDlgNotify.h"

#include "KRVDlgScreen.h"
#include "KRVJournal.h"

namespace {
// One answer shared by all boxes, built on first use.
std::string& DefaultAnswer() {
  static std::string answer = "OK";
  return answer;
}
}  // namespace

const KRVMetaObject& KRVDlgNotify::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgNotify", KRVDlgDialog::MetaObject(), "KRVDialogs");
  return meta;
}

std::string KRVDlgNotify::DisplayBlocked(const KRVUnicodeString& text,
                                         const KRVUnicodeString& title) {
  _Text = text;
  SetTitle(title);
  std::string answer = DefaultAnswer();
  KRVJournal::Record("DisplayBlocked", GetName(), title.Std());
  // A box without a parent is logged with an empty parent name.
  KRVDlgScreen::BoxBlocked({GetName(), GetFather() ? GetFather()->GetName() : std::string(),
                            GetStyle(), title.Std(), text.Std(), answer});
  return answer;
}

std::vector<std::string> KRVDlgNotify::GetTexts() const {
  std::vector<std::string> texts = KRVDlgDialog::GetTexts();
  // An empty message adds no entry.
  if (!_Text.IsNull()) texts.push_back(_Text.Std());
  return texts;
}

void KRVDlgNotify::SetDefaultAnswer(const std::string& answer) {
  DefaultAnswer() = answer;
}
