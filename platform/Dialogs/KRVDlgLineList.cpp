/*
 * Implements a list of lines with at most one selected, keeping the selection either -1 or a valid
 * index. Changes made by program stay silent, while a user's choice notifies subscribers.
 */
#include "KRVDlgLineList.h"

const KRVMetaObject& KRVDlgLineList::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgLineList", KRVDialog::MetaObject(), "KRVDialogs");
  return meta;
}

KRVUnicodeString KRVDlgLineList::GetLine(int index) const {
  if (index < 0 || index >= GetLineCount()) return {};
  return _Lines[static_cast<size_t>(index)];
}

void KRVDlgLineList::SetLines(const std::vector<KRVUnicodeString>& lines) {
  _Lines = lines;
  if (_Selected >= GetLineCount()) _Selected = -1;
}

void KRVDlgLineList::ClearLine() {
  _Lines.clear();
  _Selected = -1;
}

void KRVDlgLineList::SetSelect(int index) {
  _Selected = index >= 0 && index < GetLineCount() ? index : -1;
}

bool KRVDlgLineList::Choose(int index) {
  if (index < 0 || index >= GetLineCount()) return false;
  // Set before Send, so a subscriber reading GetSelect gets the new line.
  _Selected = index;
  Send(Notification::Select);
  return true;
}

std::vector<std::string> KRVDlgLineList::GetTexts() const {
  std::vector<std::string> texts = KRVDialog::GetTexts();
  // The prefix is two characters wide either way, so selected and other lines stay aligned.
  for (int i = 0; i < GetLineCount(); ++i)
    texts.push_back((i == _Selected ? "> " : "  ") + _Lines[static_cast<size_t>(i)].Std());
  return texts;
}

std::vector<std::string> KRVDlgLineList::GetLineTexts() const {
  std::vector<std::string> lines;
  for (const KRVUnicodeString& line : _Lines) lines.push_back(line.Std());
  return lines;
}
