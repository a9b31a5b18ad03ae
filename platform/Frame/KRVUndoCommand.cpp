/*
 * Builds an undo command, journals its title and hands it to the undo stack, after which
 * transactions can be tied to it.
 */
#include "KRVUndoCommand.h"

#include "KRVFrmTransaction.h"
#include "KRVFrmUndoStack.h"
#include "KRVJournal.h"

const KRVMetaObject& KRVUndoCommand::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVUndoCommand", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVUndoCommand* KRVUndoCommand::Create(const KRVUnicodeString& title, KRVCommandGlobalUndo* undo,
                                       const OmbUndoRedoContext&) {
  auto command = KRVUndoCommand_var::Adopt(new KRVUndoCommand(title.Std(), undo));
  KRVJournal::Record("UndoCommandCreated", title.Std());
  // The local handle gives up its reference on return, so the pointer is usable only while the
  // stack keeps the command.
  return KRVFrmUndoStack::Keep(command.get());
}

HRESULT KRVUndoCommand::AddTransaction(KRVFrmTransaction* transaction) {
  if (!transaction) return E_INVALIDARG;
  transaction->SetUndoCommand(this);
  return S_OK;
}
