#include "KRV3DMTooltipProvider.h"
#include "KRVComponentRegistry.h"
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVFrmLayout.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVI3DMAnnotSetDisplayCtrl.h"

// What the host's workbenches and tooltip services ask the annotation set display controller,
// which they reach by its component name "KRVDfuAnnotSetDisplayCtrl" (none outside refinement
// mode: the operations then answer E_NOINTERFACE).
namespace {

using Type = KRVHostAskRow::Argument::Type;

KRVI3DMAnnotSetDisplayCtrl_var Controller() {
  KRVI3DMAnnotSetDisplayCtrl_var controller;
  KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
  return controller;
}

// The viewer of the current window, or null.
KRVViewer* CurrentViewer() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetFrameViewer() : nullptr;
}

template <HRESULT (KRVI3DMAnnotSetDisplayCtrl::*Operation)(KRVViewer*)>
HRESULT OfCurrentViewer(KRVHostAskCall&) {
  KRVI3DMAnnotSetDisplayCtrl_var controller = Controller();
  if (!controller) return E_NOINTERFACE;
  return (controller.get()->*Operation)(CurrentViewer());
}

using C = KRVI3DMAnnotSetDisplayCtrl;
const std::vector<KRVHostAskRow> kRows = {
    {._Of = "KRVI3DMAnnotSetDisplayCtrl",
     ._OfObject = false,
     ._Operation = "AddWorkshop",
     ._Arguments = {{"name", Type::Text, "the workshop or workbench in which sets are shown"}},
     ._Doc = "a workbench registers a name with the controller; answers nothing",
     ._Call =
         [](KRVHostAskCall& call) {
           KRVI3DMAnnotSetDisplayCtrl_var controller = Controller();
           if (!controller) return E_NOINTERFACE;
           return controller->AddWorkshop(KRVString(call.Text("name")));
         }},
    {._Of = "KRVI3DMAnnotSetDisplayCtrl",
     ._OfObject = false,
     ._Operation = "ShowTooltip",
     ._Arguments = {{"path", Type::Path, "the pick whose item providers the tooltip shows"}},
     ._Doc = "shows the tooltip of the pick's item providers next to the pointer in the current "
             "viewer (S_FALSE: nothing to show); see the report part \"tooltips\"",
     ._Call =
         [](KRVHostAskCall& call) {
           KRVI3DMAnnotSetDisplayCtrl_var controller = Controller();
           if (!controller) return E_NOINTERFACE;
           KRVListValKRVBaseUnknown_var providers;
           KRVDfuRelatedObjectsToolbox::GetTooltipMessage(call.Path("path"), providers);
           auto provider =
               KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(providers));
           return controller->ShowTooltip(CurrentViewer(), provider.get());
         }},
    {._Of = "KRVI3DMAnnotSetDisplayCtrl",
     ._OfObject = false,
     ._Operation = "HideTooltip",
     ._Arguments = {},
     ._Doc = "hides the tooltip box of the current viewer",
     ._Call = OfCurrentViewer<&C::HideTooltip>},
    {._Of = "KRVI3DMAnnotSetDisplayCtrl",
     ._OfObject = false,
     ._Operation = "CloseTooltip",
     ._Arguments = {},
     ._Doc = "hides the tooltip box of the current viewer and destroys it at the end of the step",
     ._Call = OfCurrentViewer<&C::CloseTooltip>},
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
