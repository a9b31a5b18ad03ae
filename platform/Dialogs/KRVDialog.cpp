/*
 * Implements the tree of named pieces that windows and controls are built on. A parent holds the
 * reference to each child while the child only points back, so both sides are updated together
 * when a piece is added, removed or destroyed. User actions arrive through Send, which runs the
 * subscribers registered for that notification. Delayed destruction hides a piece, detaches it
 * from its parent and passes its reference on, in that order.
 */
#include "KRVDialog.h"

#include <algorithm>

#include "KRVDlgResources.h"
#include "KRVDlgScreen.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVJournal.h"

const KRVMetaObject& KRVDialog::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDialog", KRVBaseUnknown::MetaObject(), "KRVDialogs");
  return meta;
}

const char* KRVDialogNotificationName(KRVDialog::Notification notification) {
  switch (notification) {
    case KRVDialog::Notification::OK:
      return "OK";
    case KRVDialog::Notification::Apply:
      return "Apply";
    case KRVDialog::Notification::Cancel:
      return "Cancel";
    case KRVDialog::Notification::Close:
      return "Close";
    case KRVDialog::Notification::Activate:
      return "Activate";
    case KRVDialog::Notification::Select:
      return "Select";
    case KRVDialog::Notification::Modify:
      return "Modify";
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  return "?";
}

KRVDialog::KRVDialog(KRVDialog* parent, const char* name, unsigned int style)
    : _Name(name ? name : ""), _pParent(parent), _Style(style) {
  // From here on the parent owns the creation reference, so the creator of a parented piece must
  // not release it.
  if (_pParent) _pParent->AddChild(this);
}

KRVDialog::~KRVDialog() {
  // A window destroyed while still shown is taken off the screen here.
  KRVDlgScreen::WindowHidden(this);
  // A child that someone else still references outlives this piece. Clearing its back pointer
  // keeps GetFather from returning a destroyed parent.
  for (KRVDialog_var& child : _Children) child->_pParent = nullptr;
}

void KRVDialog::AddChild(KRVDialog* child) {
  // The creation reference of a child belongs to its parent.
  _Children.push_back(KRVDialog_var::Adopt(child));
}

void KRVDialog::RemoveChild(KRVDialog* child) {
  auto it = std::find_if(_Children.begin(), _Children.end(),
                         [child](const KRVDialog_var& c) { return c.get() == child; });
  if (it == _Children.end()) return;
  // The parent's reference goes with the child: the caller takes it over.
  it->Detach();
  // Detach has emptied this slot, so erasing it releases nothing and the child stays alive for the
  // caller.
  _Children.erase(it);
  child->_pParent = nullptr;
}

KRVDialog* KRVDialog::GetChildByName(const std::string& name) const {
  for (const KRVDialog_var& child : _Children) {
    // A child is tested before its descendants, and those before its next sibling. If A holds an X
    // and A's next sibling is also named X, the X inside A is found.
    if (child->GetName() == name) return child.get();
    if (KRVDialog* found = child->GetChildByName(name)) return found;
  }
  return nullptr;
}

void KRVDialog::SetVisibility(bool visible) {
  _Visible = visible;
  // Other pieces only record the flag: they are neither journaled nor reported to the screen.
  if (!IsWindow()) return;
  if (visible) {
    KRVJournal::Record("ShowDialog", _Name);
    KRVDlgScreen::WindowShown(this);
  } else {
    KRVDlgScreen::WindowHidden(this);
  }
}

int KRVDialog::AddAnalyseNotificationCB(Notification notification, Callback callback) {
  // Numbers count up from 1 and are not reused after a removal, so Send can tell by number that a
  // subscription has gone.
  int identifier = _NextSubscription++;
  _Subscriptions.push_back({identifier, notification, std::move(callback)});
  return identifier;
}

void KRVDialog::RemoveAnalyseNotificationCB(int identifier) {
  std::erase_if(_Subscriptions,
                [identifier](const Subscription& s) { return s._Identifier == identifier; });
}

bool KRVDialog::Send(Notification notification) {
  // A subscriber may subscribe, unsubscribe or destroy the piece: keep it alive and walk the
  // identifiers that were there when the notification was sent.
  KRVDialog_var self(this);
  // If 1, 2 and 3 subscribe to OK and 1 removes 2 and adds 4 while it runs, this sending calls 1
  // and 3; 4 waits for the next one.
  std::vector<int> identifiers;
  for (const Subscription& s : _Subscriptions)
    if (s._Notification == notification) identifiers.push_back(s._Identifier);
  KRVJournal::Record("DialogNotification", _Name, KRVDialogNotificationName(notification));
  for (int identifier : identifiers) {
    auto it =
        std::find_if(_Subscriptions.begin(), _Subscriptions.end(),
                     [identifier](const Subscription& s) { return s._Identifier == identifier; });
    if (it == _Subscriptions.end()) continue;
    Callback callback = it->_Callback;  // the subscriber may remove itself while it runs
    callback(this, notification);
  }
  // Tells whether there were subscribers when the sending began, even if some were removed before
  // their turn.
  return !identifiers.empty();
}

KRVString KRVDialog::GetResourceFilename(int) const {
  return KRVString();
}

KRVUnicodeString KRVDialog::GetResourceValueFromKey(const KRVString& key) const {
  // A class and its bases may share a file: each is read once.
  std::string previous;
  // The lowest level that holds the key wins, so a class overrides the texts of its bases. The
  // bound of 16 ends the walk even if an override never returns an empty name.
  for (int level = 0; level < 16; ++level) {
    const KRVString file = GetResourceFilename(level);
    if (file.IsNull()) break;
    if (file.Std() == previous) continue;
    previous = file.Std();
    if (auto text = KRVDlgResources::Find(file.Std(), key.Std())) return KRVUnicodeString(*text);
  }
  return KRVUnicodeString();
}

std::vector<std::string> KRVDialog::GetTexts() const {
  std::vector<std::string> texts;
  if (!_Title.IsNull()) texts.push_back(_Title.Std());
  return texts;
}

void KRVDialog::RequestDelayedDestruction() {
  // A second request would hand over a reference that the first has already given away.
  if (_DestructionRequested) return;
  _DestructionRequested = true;
  SetVisibility(false);
  if (_pParent) _pParent->RemoveChild(this);  // its reference is now ours to hand over
  // A piece without a parent hands over its creator's reference instead, so the creator must not
  // release it after this call.
  KRVFrmDelayedDestruction::Request(this, _Name);
}

void KRVDialog::SetHorizontalAttachment(int tabulation, int style,
                                        std::initializer_list<KRVDialog*> pieces) {
  // Null pieces are skipped. The piece is stored by name, so the entry does not depend on its
  // lifetime, and pieces sharing a name share their attachments.
  for (KRVDialog* piece : pieces)
    if (piece) _Attachments.push_back({true, tabulation, style, piece->GetName()});
}

void KRVDialog::SetVerticalAttachment(int tabulation, int style,
                                      std::initializer_list<KRVDialog*> pieces) {
  for (KRVDialog* piece : pieces)
    if (piece) _Attachments.push_back({false, tabulation, style, piece->GetName()});
}

// Places come in the order they were set: a horizontal attachment at tabulation 2, then a vertical
// one at 0, gives "h2", "v0".
std::vector<std::string> KRVDialog::GetAttachmentsOf(const std::string& piece) const {
  std::vector<std::string> places;
  for (const Attachment& a : _Attachments)
    if (a._Piece == piece)
      places.push_back((a._Horizontal ? "h" : "v") + std::to_string(a._Tabulation));
  return places;
}
