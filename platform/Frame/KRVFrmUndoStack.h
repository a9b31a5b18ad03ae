#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KRVExport.h"
#include "KRVTypes.h"

// The host's undo stack: one step per user interaction that changed the model in an undoable
// way (KRVFrmTransaction::RecordUndo), titled by the command that ran it: its undo title, or
// its name when it set none. Undoing a step puts back what the interaction changed, the last
// change first; the changes made while a step is undone are not recorded again. Journal:
// "Undo" with the step's title.
class KRV_PLATFORM_API KRVFrmUndoStack {
 public:
  using Restore = std::function<void()>;

  // Takes the restores of one interaction as a step; an interaction without any adds none.
  static void Push(std::string_view title, std::vector<Restore> restores);
  // Undoes the last step: S_OK, or S_FALSE when there is none.
  static HRESULT Undo();
  // The titles of the steps, the oldest first.
  static std::vector<std::string> Titles();
  // True while a step is being undone.
  static bool IsUndoing();
  static void Clear();
};
