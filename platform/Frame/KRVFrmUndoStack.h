#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KRVCommandGlobalUndo.h"
#include "KRVExport.h"
#include "KRVTypes.h"
#include "KRVVar.h"

class KRVUndoCommand;

// The host's undo stack: one step per user interaction that changed the model in an undoable
// way (KRVFrmTransaction::RecordUndo), titled by the command that ran it: its undo title, or
// its name when it set none. Undoing a step puts back what the interaction changed, the last
// change first, and tells the command's global undo (KRVCommand::GetGlobalUndo) after; the step
// then waits on the redo stack, which makes the changes again and tells the global undo after
// too. A new step empties the redo stack. The changes made while a step is undone or redone are
// not recorded as steps of their own. Journal: "Undo" and "Redo" with the step's title.
class KRV_PLATFORM_API KRVFrmUndoStack {
 public:
  using Restore = std::function<void()>;

  // Takes the restores of one interaction as a step; an interaction without any adds none,
  // unless `evenEmpty` (the step of an undo command, KRVUndoCommand).
  static void Push(std::string_view title, std::vector<Restore> restores,
                   KRVVar<KRVCommandGlobalUndo> globalUndo = {}, bool evenEmpty = false);
  // Undoes the last step: S_OK, or S_FALSE when there is none.
  static HRESULT Undo();
  // Redoes the last undone step: S_OK, or S_FALSE when there is none.
  static HRESULT Redo();
  // The titles of the steps, the oldest first; of the undone steps, the next to redo last.
  static std::vector<std::string> Titles();
  static std::vector<std::string> RedoTitles();
  // True while a step is being undone or redone.
  static bool IsUndoing();
  // While a step is undone or redone: how to put back a change it makes.
  static void RecordInverse(Restore restore);
  static void Clear();
  // Keeps an undo command alive until the stack is cleared; answers it.
  static KRVUndoCommand* Keep(KRVUndoCommand* command);
};
