/*
 * Keeps at most one open transaction plus a nesting depth. Inner Begin and End calls only move the
 * depth; the outermost End hands the collected restores to the undo stack and then runs the
 * delayed destruction.
 */
#include "KRVFrmTransaction.h"

#include <memory>

#include "KRVCommandGlobalUndo.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmUndoStack.h"

namespace {
std::unique_ptr<KRVFrmTransaction>& Open() {
  static std::unique_ptr<KRVFrmTransaction> open;
  return open;
}
int g_Depth = 0;
}  // namespace

KRVFrmTransaction* KRVFrmTransaction::GetCurrent() {
  return Open().get();
}

void KRVFrmTransaction::Begin() {
  if (g_Depth++ > 0) return;
  Open() = std::make_unique<KRVFrmTransaction>();
}

void KRVFrmTransaction::End() {
  if (g_Depth == 0 || --g_Depth > 0) return;
  // Moved out first, so GetCurrent() already answers null while the step is pushed and the
  // deletions run.
  std::unique_ptr<KRVFrmTransaction> ended = std::move(Open());
  // An undo command takes precedence over the title and global undo set on the transaction, and
  // its step is pushed even without restores.
  if (KRVUndoCommand* command = ended->_pUndoCommand.get())
    KRVFrmUndoStack::Push(command->GetTitle(), std::move(ended->_Restores),
                          KRVVar<KRVCommandGlobalUndo>(command->GetUndo()), true);
  else
    KRVFrmUndoStack::Push(ended->_UndoTitle, std::move(ended->_Restores),
                          std::move(ended->_pGlobalUndo));
  // Drops the references the transaction still holds before the delayed destruction runs.
  ended.reset();
  KRVFrmDelayedDestruction::Run();
}

void KRVFrmTransaction::RecordUndo(std::string_view what, std::function<void()> restore) {
  // During an undo or redo the restore goes to the step being played, and the transaction records
  // no change.
  if (KRVFrmUndoStack::IsUndoing()) {
    KRVFrmUndoStack::RecordInverse(std::move(restore));
    return;
  }
  RecordChange(what);
  _Restores.push_back(std::move(restore));
}

void KRVFrmTransaction::SetUndoCommand(KRVUndoCommand* command) {
  _pUndoCommand = KRVVar<KRVUndoCommand>(command);
}

void KRVFrmTransaction::SetGlobalUndo(KRVVar<KRVCommandGlobalUndo> globalUndo) {
  _pGlobalUndo = std::move(globalUndo);
}

KRVFrmTransaction* KRVAfrGetCurrentTransaction() {
  return KRVFrmTransaction::GetCurrent();
}

int KRVAfrIsEmptyTransaction(const KRVFrmTransaction* transaction) {
  return !transaction || transaction->IsEmpty() ? 1 : 0;
}
