/*
 * Gives commands their default behaviour: activation and deactivation complete at once, while
 * cancellation queues the command for delayed destruction. The editor is captured at construction
 * through a weak reference, so a command doesn't prolong its editor's life.
 */
#include "KRVCommand.h"

#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmEditor.h"
#include "KRVJournal.h"

const KRVMetaObject& KRVCommand::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVCommand", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVCommand::KRVCommand(const KRVString& name, int mode)
    : _Name(name), _Mode(mode), _Editor(KRVFrmEditor::GetCurrentEditor()) {}

KRVCommand::~KRVCommand() {
  KRVJournal::Record("Destroyed", _Name.Std());
}

KRVStatusChangeRC KRVCommand::Activate(KRVCommand*, KRVNotification*) {
  return KRVStatusChangeRCCompleted;
}

KRVStatusChangeRC KRVCommand::Desactivate(KRVCommand*, KRVNotification*) {
  return KRVStatusChangeRCCompleted;
}

KRVStatusChangeRC KRVCommand::Cancel(KRVCommand*, KRVNotification*) {
  RequestDelayedDestruction();
  return KRVStatusChangeRCCompleted;
}

KRVFrmEditor* KRVCommand::GetEditor() const {
  // The frame keeps its editors alive; the weak reference only tells whether this one is.
  KRVVar<KRVFrmEditor> editor(_Editor.Lock());
  // The local reference ends on return, so the caller gets a borrowed pointer.
  return editor.get();
}

void KRVCommand::RequestDelayedDestruction() {
  if (_DestructionRequested) return;
  // Set before the request, so that a Cancel following the command's own request can't hand over
  // the same reference twice.
  _DestructionRequested = true;
  KRVFrmDelayedDestruction::Request(this, _Name.Std());
}

KRVCommandGlobalUndo* KRVCommand::GetGlobalUndo() {
  return nullptr;
}
