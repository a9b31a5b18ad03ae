/*
 * Implements the command that turns the display of selected annotation objects on or off, the
 * direction being fixed at creation. Activate takes the editor's current selection, keeps the
 * paths that lead to a PLM object and feeds them to the selection agent. The transition then runs
 * ApplyToSelection, which looks up the objects behind each path, changes their display and gives
 * the paths back to the editor's selection.
 */
#include "KRVDfuEnableDisableDisplayCmd.h"

#include <vector>

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVFrmEditor.h"

namespace {
constexpr const char* kClassName = "KRVDfuEnableDisableDisplayCmd";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVDfuEnableDisableDisplayCmd);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuEnableDisableDisplayCmd(void* argument) {
  // The argument serves as a flag: a non-null pointer means enable, null means disable. What it
  // points to is never read.
  return KRVDfcCreate<KRVDfuEnableDisableDisplayCmd>(argument != nullptr);
}

const KRVMetaObject& KRVDfuEnableDisableDisplayCmd::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVDfuEnableDisableDisplayCmd::KRVDfuEnableDisableDisplayCmd(bool enable)
    : KRVStateCommand(kClassName, 0, 0), _pSelAgent(nullptr), _Enable(enable) {}

KRVDfuEnableDisableDisplayCmd::~KRVDfuEnableDisableDisplayCmd() {
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = nullptr;
}

KRVString KRVDfuEnableDisableDisplayCmd::GetResourceFilename(int level) const {
  if (level == 0) return kClassName;
  // The base class counts its levels from 0, so one is taken off for this class; a negative level
  // is passed on as it is.
  return KRVStateCommand::GetResourceFilename(level > 0 ? level - 1 : level);
}

KRVString KRVDfuEnableDisableDisplayCmd::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level > 0 ? level - 1 : level);
}

void KRVDfuEnableDisableDisplayCmd::BuildGraph() {
  // Activate relies on this agent and does nothing without it, so the graph has to be built first.
  _pSelAgent = new KRVPathElementAgent("KRVDfuEnableDisableSelAgent",
                                       KRVBaseUnknown::MetaObject().ClassName(), 0x00840800);
  KRVCommandState* state = GetInitialState("pSelectionState");
  state->AddDialogAgent(_pSelAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pSelAgent),
                Action(&KRVDfuEnableDisableDisplayCmd::ApplyToSelection));
}

// Returns 1 when the editor, its selection or the agent is missing, and 0 once the selection has
// been handed to the agent, even if no path qualified.
KRVStatusChangeRC KRVDfuEnableDisableDisplayCmd::Activate(KRVCommand*, KRVNotification*) {
  KRVFrmEditor* editor = GetEditor();
  if (!KRVDfuCheckPointer(editor)) return 1;
  KRVCSO* cso = editor->GetCSO();
  if (!KRVDfuCheckPointer(cso)) return 1;
  // Without its agent the command has nowhere to put the selection: nothing is walked.
  if (!KRVDfuCheckPointer(_pSelAgent)) return 1;

  // Qualify the selected paths from the last selected to the first, and keep them in
  // selection order, so that the action, which walks its values from the last to the first,
  // treats the last selected first.
  std::vector<KRVPathElement_var> qualified;
  for (int position = cso->GetSize(); position >= 1; --position) {
    KRVPathElement_var path(cso->GetElement(position));
    if (!KRVDfuCheckHandler(path)) continue;
    KRVBaseUnknown_var plmObject;
    KRVListValKRVBaseUnknown_var objects;
    // A trial call: its two results serve only to decide whether the path qualifies, and the
    // action looks the objects up again.
    HRESULT hr =
        KRVDfuFacetServices::GetObjectsToEnableOrDisableDisplay(path, false, plmObject, objects);
    if (!KRVDfuCheckBool(SUCCEEDED(hr))) continue;
    // A PLM object alone is enough, so a path can qualify although no annotation set was found for
    // it.
    if (!objects.IsEmpty() || plmObject) qualified.push_back(path);
  }
  auto selection = KRVSO_var::Adopt(new KRVSO);
  // Walking the vector backwards restores selection order. For A, B, C the loop above stores C, B,
  // A, and this one adds A, B, C.
  for (auto it = qualified.rbegin(); it != qualified.rend(); ++it) selection->AddElement(it->get());
  _pSelAgent->SetListOfValues(selection.get());
  // Comes after the values are set, because the action reads them from the agent.
  _pSelAgent->SetValuation();
  return 0;
}

bool KRVDfuEnableDisableDisplayCmd::ApplyToSelection(void*) {
  // A missing agent is folded into a missing list, so one check covers both.
  KRVSO* values = _pSelAgent ? _pSelAgent->GetListOfValues() : nullptr;
  if (!KRVDfuCheckPointer(values)) return false;

  for (int position = values->GetSize(); position >= 1; --position) {
    KRVPathElement_var path(values->GetElement(position));
    KRVBaseUnknown_var plmObject;
    KRVListValKRVBaseUnknown_var objects;
    // A null path is not tested before this call; the service answers it with E_UNEXPECTED and the
    // loop moves on.
    HRESULT hr =
        KRVDfuFacetServices::GetObjectsToEnableOrDisableDisplay(path, true, plmObject, objects);
    if (!KRVDfuCheckBool(SUCCEEDED(hr))) continue;
    // No facet filter is passed, so the requested state applies without regard to default
    // annotations or tolerance values.
    KRVDfuFacetServices::EnableDisableDisplay(objects, _Enable, nullptr);
  }

  // The display changes are already done here: a missing editor makes the action return false but
  // undoes nothing.
  KRVFrmEditor* editor = GetEditor();
  if (!KRVDfuCheckPointer(editor)) return false;
  KRVCSO* cso = editor->GetCSO();
  if (!KRVDfuCheckPointer(cso)) return false;
  cso->AddSO(values, 1);
  return true;
}
