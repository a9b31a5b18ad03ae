#pragma once

// Where an undo step applies; the default context is the current document's.
struct OmbUndoRedoContext {
  int _Document = 0;
};
