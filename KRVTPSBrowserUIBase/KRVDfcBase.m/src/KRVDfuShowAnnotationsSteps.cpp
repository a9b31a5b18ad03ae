/*
 * Holds the steps for showing annotations that start from a selection, with the Collect callback
 * deciding which annotations belong to a path. ValuateFromSelection fills the agent from the
 * editor's CSO, Gather collects the annotations for the agent's values, and KeepSelected adds
 * those same values to the CSO.
 */
#include "KRVDfuShowAnnotationsSteps.h"

#include <vector>

#include "KRVDfuAssert.h"
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVFrmEditor.h"

// Returns 1 when a required pointer is missing and 0 otherwise. If nothing qualifies, the agent is
// still valuated, with an empty selection.
KRVStatusChangeRC KRVDfuShowAnnotationsSteps::ValuateFromSelection(KRVFrmEditor* editor,
                                                                   KRVPathElementAgent* agent,
                                                                   Collect collect) {
  if (!KRVDfuCheckPointer(editor)) return 1;
  KRVCSO* cso = editor->GetCSO();
  if (!KRVDfuCheckPointer(cso)) return 1;
  if (!KRVDfuCheckPointer(agent)) return 1;

  // Qualified from the last selected to the first, kept in selection order.
  std::vector<KRVBaseUnknown*> qualified;
  for (int position = cso->GetSize(); position >= 1; --position) {
    KRVPathElement_var path(cso->GetElement(position));
    KRVListValKRVBaseUnknown_var annotations;
    collect(path.get(), annotations);
    if (KRVDfuRelatedObjectsToolbox::IsThereAtLeastAnAnnotSetOrAnnotToDisplay(annotations) == S_OK)
      qualified.push_back(cso->GetElement(position));
  }
  auto selection = KRVSO_var::Adopt(new KRVSO);
  // Undoes the backward walk: with a, b, c selected and b not qualifying, the vector holds c, a
  // and the selection receives a, c.
  for (auto it = qualified.rbegin(); it != qualified.rend(); ++it) selection->AddElement(*it);
  agent->SetListOfValues(selection.get());
  agent->SetValuation();
  return 0;
}

bool KRVDfuShowAnnotationsSteps::Gather(KRVPathElementAgent* agent, Collect collect,
                                        KRVListValKRVBaseUnknown_var& annotations) {
  KRVSO* values = agent ? agent->GetListOfValues() : nullptr;
  if (!KRVDfuCheckPointer(values)) return false;
  for (int position = values->GetSize(); position >= 1; --position) {
    KRVPathElement_var path(values->GetElement(position));
    // The same list is passed for each path, so results add up, starting with the last selected
    // path. Nothing here removes duplicates.
    collect(path.get(), annotations);
  }
  return true;
}

bool KRVDfuShowAnnotationsSteps::KeepSelected(KRVFrmEditor* editor, KRVPathElementAgent* agent) {
  if (!KRVDfuCheckPointer(editor)) return false;
  KRVCSO* cso = editor->GetCSO();
  if (!KRVDfuCheckPointer(cso)) return false;
  cso->AddSO(agent->GetListOfValues(), 1);
  return true;
}
