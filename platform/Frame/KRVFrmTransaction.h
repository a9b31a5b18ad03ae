#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KRVCommandGlobalUndo.h"
#include "KRVExport.h"
#include "KRVUndoCommand.h"
#include "KRVVar.h"

// The frame's transaction: one per user interaction. The command session opens one for each
// action it handles; a shell step that acts outside the session opens its own. What the
// interaction changes in an undoable way is recorded in it; at its end the objects handed to
// the end-of-transaction deletion (KRVCleaner, KRVFrmDelayedDestruction) are released.
// Transactions nest: only the outermost end releases.
class KRV_PLATFORM_API KRVFrmTransaction {
 public:
  // The open transaction, or null between interactions; borrowed.
  static KRVFrmTransaction* GetCurrent();
  static void Begin();
  // Closes the innermost transaction; the outermost one also runs the deletions.
  static void End();

  // True while nothing undoable has been recorded.
  bool IsEmpty() const { return _Changes.empty(); }
  void RecordChange(std::string_view what) { _Changes.emplace_back(what); }
  const std::vector<std::string>& Changes() const { return _Changes; }
  // Records an undoable change and how to put it back: at the end of the interaction its
  // restores become one step of the undo stack (KRVFrmUndoStack), under the undo title. Not
  // recorded while a step is undone.
  void RecordUndo(std::string_view what, std::function<void()> restore);
  void SetUndoTitle(std::string_view title) { _UndoTitle = title; }
  const std::string& GetUndoTitle() const { return _UndoTitle; }
  // What the step of this interaction tells its command after an undo or a redo.
  void SetGlobalUndo(KRVVar<KRVCommandGlobalUndo> globalUndo);
  // The interaction ends as the step of `command` (KRVUndoCommand::AddTransaction): under its
  // title, telling its undo object, even when it recorded nothing.
  void SetUndoCommand(KRVUndoCommand* command);

 private:
  std::vector<std::string> _Changes;
  std::vector<std::function<void()>> _Restores;
  std::string _UndoTitle;
  KRVVar<KRVCommandGlobalUndo> _pGlobalUndo;
  KRVVar<KRVUndoCommand> _pUndoCommand;
};

// The host's entry points: the current transaction (null when none is open) and whether it has
// recorded nothing; a null transaction counts as empty.
KRV_PLATFORM_API KRVFrmTransaction* KRVAfrGetCurrentTransaction();
KRV_PLATFORM_API int KRVAfrIsEmptyTransaction(const KRVFrmTransaction* transaction);

// Opens a transaction for the life of the scope.
class KRVFrmTransactionScope {
 public:
  KRVFrmTransactionScope() { KRVFrmTransaction::Begin(); }
  ~KRVFrmTransactionScope() { KRVFrmTransaction::End(); }
  KRVFrmTransactionScope(const KRVFrmTransactionScope&) = delete;
  KRVFrmTransactionScope& operator=(const KRVFrmTransactionScope&) = delete;
};
