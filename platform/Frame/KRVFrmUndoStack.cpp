/*
 * Keeps two stacks of steps, done and undone, and moves a step between them by playing its
 * restores. While a step plays, KRVFrmTransaction::RecordUndo sends the restores of the changes
 * being made to RecordInverse, and these become the step's content for the opposite direction.
 * Undo commands handed to Keep are held separately until Clear.
 */
#include "KRVFrmUndoStack.h"

#include <utility>

#include "KRVCommandGlobalUndo.h"
#include "KRVFrmTransaction.h"
#include "KRVJournal.h"
#include "KRVUndoCommand.h"

namespace {
struct Step {
  std::string _Title;
  std::vector<KRVFrmUndoStack::Restore> _Restores;
  KRVVar<KRVCommandGlobalUndo> _pGlobalUndo;
};

std::vector<Step>& Steps() {
  static std::vector<Step> steps;
  return steps;
}
std::vector<Step>& Undone() {
  static std::vector<Step> undone;
  return undone;
}
std::vector<KRVVar<KRVUndoCommand>>& Kept() {
  static std::vector<KRVVar<KRVUndoCommand>> kept;
  return kept;
}
bool g_Undoing = false;
std::vector<KRVFrmUndoStack::Restore>* g_pInverse = nullptr;

// Plays a step's restores, the last first, inside an interaction of its own; the step comes
// back with the restores that put the played changes back.
Step Play(Step step) {
  std::vector<KRVFrmUndoStack::Restore> inverse;
  {
    // When this scope is the outermost transaction, its end calls Push. Restores recorded during
    // play went to `inverse`, so that push normally has none and returns before it could empty the
    // redo stack.
    KRVFrmTransactionScope transaction;
    g_Undoing = true;
    g_pInverse = &inverse;
    // Restores [a, b] play as b, a and collect the inverses [b', a']. The next play runs a' and
    // then b', which is the original order of the changes.
    for (auto it = step._Restores.rbegin(); it != step._Restores.rend(); ++it) (*it)();
    g_pInverse = nullptr;
    g_Undoing = false;
  }
  step._Restores = std::move(inverse);
  return step;
}
}  // namespace

void KRVFrmUndoStack::Push(std::string_view title, std::vector<Restore> restores,
                           KRVVar<KRVCommandGlobalUndo> globalUndo, bool evenEmpty) {
  // Returning before the clear below lets an interaction that changed nothing undoable keep the
  // redo stack.
  if (restores.empty() && !evenEmpty) return;
  Steps().push_back({std::string(title), std::move(restores), std::move(globalUndo)});
  Undone().clear();
}

HRESULT KRVFrmUndoStack::Undo() {
  // The g_Undoing test refuses a nested call made from inside a restore.
  if (Steps().empty() || g_Undoing) return S_FALSE;
  Step step = std::move(Steps().back());
  Steps().pop_back();
  KRVJournal::Record("Undo", step._Title);
  Step undone = Play(std::move(step));
  // Called once g_Undoing is false again, and before the step is put on the redo stack.
  if (undone._pGlobalUndo) undone._pGlobalUndo->AfterUndo();
  Undone().push_back(std::move(undone));
  return S_OK;
}

HRESULT KRVFrmUndoStack::Redo() {
  if (Undone().empty() || g_Undoing) return S_FALSE;
  Step step = std::move(Undone().back());
  Undone().pop_back();
  KRVJournal::Record("Redo", step._Title);
  Step redone = Play(std::move(step));
  if (redone._pGlobalUndo) redone._pGlobalUndo->AfterRedo();
  // Added directly, because Push would empty the redo stack and lose the steps still waiting
  // there.
  Steps().push_back(std::move(redone));
  return S_OK;
}

std::vector<std::string> KRVFrmUndoStack::Titles() {
  std::vector<std::string> titles;
  for (const Step& step : Steps()) titles.push_back(step._Title);
  return titles;
}

std::vector<std::string> KRVFrmUndoStack::RedoTitles() {
  std::vector<std::string> titles;
  for (const Step& step : Undone()) titles.push_back(step._Title);
  return titles;
}

bool KRVFrmUndoStack::IsUndoing() {
  return g_Undoing;
}

void KRVFrmUndoStack::RecordInverse(Restore restore) {
  // Outside Play the pointer is null and the restore is dropped.
  if (g_pInverse) g_pInverse->push_back(std::move(restore));
}

KRVUndoCommand* KRVFrmUndoStack::Keep(KRVUndoCommand* command) {
  if (command) Kept().emplace_back(command);
  return command;
}

void KRVFrmUndoStack::Clear() {
  Steps().clear();
  Undone().clear();
  Kept().clear();
}
