#pragma once

#include "KRVNotification.h"

class KRVFrmEditor;

// An event of an editor's life, dispatched through the current layout's callback manager with
// the editor as publisher: its activation, its deactivation, the end of its closing, and the
// moments before and after a change of its UI-active object. Each kind
// is a class of its own (KRVFrmEditor::EDITOR_ACTIVATED() and the others name them).
class KRV_PLATFORM_API KRVFrmEditorEvent : public KRVInterface<KRVFrmEditorEvent, KRVNotification> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVFrmEditorEvent"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override;

  enum class Kind { Activated, Deactivated, CloseEnded, UIActiveToBeChanged, UIActiveChanged };
  static const char* ClassNameOf(Kind kind);

  KRVFrmEditorEvent(Kind kind, KRVFrmEditor* editor);
  Kind GetEventKind() const { return _EventKind; }
  // Borrowed; the event holds it while it lives.
  KRVFrmEditor* GetEditor() const;

 protected:
  ~KRVFrmEditorEvent() override;

 private:
  Kind _EventKind;
  KRVBaseUnknown* _pEditor;
};
