/*
 * Runs a command that takes a picked element, works out which annotation set it belongs to, and
 * acts on that set. BuildGraph wires a selection agent to ApplyToPick, and Activate can feed that
 * agent from the editor's current selection. ApplyToPick checks the mode flags read by the
 * constructor, then passes the pick through ResolveSet and hands the result to Act.
 * SwitchSetDisplay shows or hides a set through one of two display routes.
 */
#include "KRVTPSLightSetCommand.h"

#include "KRVCSO.h"
#include "KRVComponentBase.h"
#include "KRVDfuFacetServices.h"
#include "KRVFrmEditor.h"
#include "KRVIMBXPLMServices.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXViewAndLightSetDisplay.h"
#include "KRVITPS.h"
#include "KRVITPSNoteSource.h"
#include "KRVITPSUIServices.h"
#include "KRVITPSView.h"
#include "KRVTPSUpdateManager.h"

KRVTPSLightSetCommand::KRVTPSLightSetCommand(const char* name, KRVBaseUnknown* services)
    : KRVStateCommand(name, 0, 0),
      _pSelAgent(nullptr),
      _piServices(services),
      _lightMode(false),
      _balloonsActivated(false),
      _lightFullHighlight(false) {
  // The flags keep their false defaults if the component cannot be created.
  KRVIMBXPLMServices* raw = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, &raw))) raw = nullptr;
  if (auto plm = KRVIMBXPLMServices_var::Adopt(raw)) {
    plm->IsLightMode(_lightMode);
    plm->AreBalloonsActivated(_balloonsActivated);
    plm->IsLightFullHighlight(_lightFullHighlight);
  }
}

KRVTPSLightSetCommand::~KRVTPSLightSetCommand() {
  // The agent is given up through a delayed request rather than deleted here; BuildGraph does the
  // same before replacing it.
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = nullptr;
  if (_piServices) _piServices->Release();
  _piServices = nullptr;
}

KRVBaseUnknown* KRVTPSLightSetCommand::ObtainUIServices() {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager();
  KRVITPSUIServices* services = nullptr;
  if (!manager || FAILED(manager->GetUIServ(&services))) return nullptr;
  return services;
}

KRVBaseUnknown* KRVTPSLightSetCommand::ObtainLightDisplay() {
  KRVIMBXViewAndLightSetDisplay* display = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXViewAndLightSetDisplayComponent, &display)))
    return nullptr;
  return display;
}

KRVStatusChangeRC KRVTPSLightSetCommand::Activate(KRVCommand* fromClient,
                                                  KRVNotification* notification) {
  const KRVStatusChangeRC status = KRVStateCommand::Activate(fromClient, notification);
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  KRVCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso || cso->GetSize() == 0) return status;
  KRVPathElement_var path(cso->GetElement(1));
  if (!path || !_pSelAgent) return status;
  // The first selected element is placed in the agent as if it had been picked, so a selection
  // made beforehand can serve as input. The value must be set before the agent is marked as valued
  // and accepted. BuildGraph must have run, as it creates the agent.
  _pSelAgent->SetValue(path.get());
  _pSelAgent->SetValuation();
  _pSelAgent->Accept(nullptr, 0);
  return status;
}

void KRVTPSLightSetCommand::BuildGraph() {
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = new KRVPathElementAgent("LightSetAgent", "KRVITPSLightSet", 0x00800800);
  KRVCommandState* state = GetInitialState("pSelectionState");
  if (!state) return;
  state->AddDialogAgent(_pSelAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pSelAgent),
                Action(&KRVTPSLightSetCommand::ApplyToPick));
}

// An element that is itself a set is returned directly. Otherwise only the first matching
// interface is asked, in the order annotation, view, note; if its GetSet fails, the later ones are
// not tried.
KRVITPSSet_var KRVTPSLightSetCommand::ResolveSet(KRVBaseUnknown* element) {
  if (KRVITPSSet_var set(element); set) return set;
  KRVITPSSet* raw = nullptr;
  // Starting from failure makes an element of no known kind yield an empty result.
  HRESULT hr = E_FAIL;
  if (KRVITPS_var annotation(element); annotation)
    hr = annotation->GetSet(&raw);
  else if (KRVITPSView_var view(element); view)
    hr = view->GetSet(&raw);
  else if (KRVITPSNoteSource_var note(element); note)
    hr = note->GetSet(&raw);
  // The raw pointer is adopted before the result is tested, so the smart pointer owns it on both
  // paths.
  auto set = KRVITPSSet_var::Adopt(raw);
  return SUCCEEDED(hr) ? set : KRVITPSSet_var();
}

bool KRVTPSLightSetCommand::ApplyToPick(void*) {
  // In light mode without balloons or full highlight the family does nothing.
  if (_lightMode && !_balloonsActivated && !_lightFullHighlight) return true;
  KRVBaseUnknown* element = _pSelAgent ? _pSelAgent->GetElementValue() : nullptr;
  if (!element) return true;
  if (KRVITPSSet_var set = ResolveSet(element)) Act(set.get());
  return true;
}

void KRVTPSLightSetCommand::SwitchSetDisplay(KRVITPSSet* set, bool enable) {
  KRVIMBXSet_var mbxSet(set);
  if (!mbxSet) return;
  // With refinement active, the facet services do the whole switch, and neither the set refreshes
  // nor the forced update below run.
  if (KRVDfuFacetServices::IsRefinementDevActive()) {
    KRVDfuFacetServices::EnableDisableDisplay(KRVBaseUnknown_var(mbxSet.get()), enable, nullptr);
    return;
  }
  KRVITPSUIServices* services = Services<KRVITPSUIServices>();
  if (!services) return;
  services->SetSetDisplay(mbxSet.get(), enable, true, 0);
  services->RefreshSetDisplay(mbxSet.get(), true);
  services->RefreshSetDisplay(mbxSet.get(), false);
  if (KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager())
    manager->ForceUpdate();
}
