#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"

class KRVFrmEditor;

// The steps the show-attached and show-related annotations commands share; they differ in how
// the annotations of one picked path are collected.
class KRVDfuShowAnnotationsSteps {
 public:
  // Appends the annotations of one path.
  using Collect = HRESULT (*)(KRVPathElement* path, KRVListValKRVBaseUnknown_var& annotations);

  // Valuates `agent` from the editor's current selection, walked from its last element to its
  // first: a path is kept when something among its annotations (or their sets) is not
  // displayed. 1 without an editor, a current selection or the agent, else 0.
  static KRVStatusChangeRC ValuateFromSelection(KRVFrmEditor* editor, KRVPathElementAgent* agent,
                                                Collect collect);
  // The annotations of every path of the agent's values, from the last path to the first, in
  // one list. False when the agent or its values are missing.
  static bool Gather(KRVPathElementAgent* agent, Collect collect,
                     KRVListValKRVBaseUnknown_var& annotations);
  // Adds the agent's paths to the editor's current selection (add type 1). False without an
  // editor or a current selection.
  static bool KeepSelected(KRVFrmEditor* editor, KRVPathElementAgent* agent);
};
