#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "KRVString.h"
#include "KRVUnicodeString.h"
#include "KRVVar.h"

// Every piece of the dialog toolkit: windows (dialog boxes, notification boxes) and the
// controls inside them. A piece has a name, a parent, host style bits, a title, a visibility
// and a sensitivity, and children.
//
// Ownership: the reference a piece is created with belongs to its parent when it has one (the
// parent releases its children when it dies), else to its creator. RequestDelayedDestruction
// hands that reference to the frame's delayed destruction, taking the piece out of its parent.
//
// Notifications are what the user does to a piece (a button of a dialog box, a push button, a
// line chosen in a list); subscribers run in subscription order. Send is how the stand-in user
// acts.
class KRV_PLATFORM_API KRVDialog : public KRVInterface<KRVDialog> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVDialog"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  enum class Notification { OK, Apply, Cancel, Close, Activate, Select, Modify };
  using Callback = std::function<void(KRVDialog* sender, Notification notification)>;

  KRVDialog(KRVDialog* parent, const char* name, unsigned int style = 0);

  const std::string& GetName() const { return _Name; }
  KRVDialog* GetFather() const { return _pParent; }
  unsigned int GetStyle() const { return _Style; }
  const std::vector<KRVVar<KRVDialog>>& GetChildren() const { return _Children; }
  // The first piece of that name below this one, depth first; null when none.
  KRVDialog* GetChildByName(const std::string& name) const;

  void SetTitle(const KRVUnicodeString& title) { _Title = title; }
  const KRVUnicodeString& GetTitle() const { return _Title; }
  void SetShortHelp(const KRVUnicodeString& text) { _ShortHelp = text; }
  const KRVUnicodeString& GetShortHelp() const { return _ShortHelp; }
  void SetSensitivity(bool sensitive) { _Sensitive = sensitive; }
  bool IsSensitive() const { return _Sensitive; }
  // A window made visible is on screen (KRVDlgScreen) until hidden or destroyed.
  virtual void SetVisibility(bool visible);
  bool IsVisible() const { return _Visible; }
  // True for the pieces that are windows of their own (dialog and notification boxes).
  virtual bool IsWindow() const { return false; }

  int AddAnalyseNotificationCB(Notification notification, Callback callback);
  void RemoveAnalyseNotificationCB(int identifier);
  // Runs the subscribers of `notification`; false when the piece has none.
  bool Send(Notification notification);

  // What the user does to the piece by its name: press it (a push button activates, a check
  // box toggles, a radio button checks) or choose one of its lines. E_NOTIMPL for a piece that
  // cannot be pressed or has no lines; E_INVALIDARG for a line out of range.
  virtual HRESULT Press() { return E_NOTIMPL; }
  virtual bool HasLines() const { return false; }
  virtual std::vector<std::string> GetLineTexts() const { return {}; }
  virtual HRESULT ChooseLine(int) { return E_NOTIMPL; }

  // The resource file of the piece's class at `level` (0 its own class, higher levels its base
  // classes); "" when there is none. The base piece has none.
  virtual KRVString GetResourceFilename(int level = 0) const;
  // The text of `key` in the resource files of the piece, from level 0 up; empty when no file
  // holds the key.
  KRVUnicodeString GetResourceValueFromKey(const KRVString& key) const;

  // What the piece shows, for reports: its title and texts of its own (a label's text, a
  // list's lines, an editor's value).
  virtual std::vector<std::string> GetTexts() const;

  // Hides the piece and hands its creation reference to the delayed destruction.
  void RequestDelayedDestruction();

  // Tabulation attachments: how a container places its pieces (itself for its own borders)
  // on its numbered horizontal and vertical tabulations, with the host's attachment style.
  struct Attachment {
    bool _Horizontal;
    int _Tabulation;
    int _Style;
    std::string _Piece;
  };
  void SetHorizontalAttachment(int tabulation, int style, std::initializer_list<KRVDialog*> pieces);
  void SetVerticalAttachment(int tabulation, int style, std::initializer_list<KRVDialog*> pieces);
  const std::vector<Attachment>& GetAttachments() const { return _Attachments; }
  // "h<tabulation>" and "v<tabulation>" for each attachment of `piece` in this container.
  std::vector<std::string> GetAttachmentsOf(const std::string& piece) const;

 protected:
  ~KRVDialog() override;

 private:
  void AddChild(KRVDialog* child);
  void RemoveChild(KRVDialog* child);

  std::string _Name;
  KRVDialog* _pParent;  // the parent holds the reference, so this one does not
  unsigned int _Style;
  KRVUnicodeString _Title;
  KRVUnicodeString _ShortHelp;
  bool _Visible = false;
  bool _Sensitive = true;
  bool _DestructionRequested = false;
  std::vector<KRVVar<KRVDialog>> _Children;
  std::vector<Attachment> _Attachments;
  struct Subscription {
    int _Identifier;
    Notification _Notification;
    Callback _Callback;
  };
  std::vector<Subscription> _Subscriptions;
  int _NextSubscription = 1;
};

using KRVDialog_var = KRVVar<KRVDialog>;

const char* KRVDialogNotificationName(KRVDialog::Notification notification);
