/*
 * Passes workshop names and tooltip requests to the display controller, which is looked up by
 * component name instead of being the target of the ask. Controller is the lookup given to every
 * row as a template argument, and the row's function then receives the controller it found as a
 * reference. The tooltip rows also work on the current window's viewer, which is looked up again
 * for each ask, so showing, hiding and closing act on whichever window is current at that moment.
 */
#include "KRVComponentRegistry.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVHostCurrentWindow.h"
#include "KRVHostTooltipProviderOf.h"
#include "KRVI3DMAnnotSetDisplayCtrl.h"

// What the host's workbenches and tooltip services ask the annotation set display controller,
// which they reach by its component name "KRVDfuAnnotSetDisplayCtrl" (none outside refinement
// mode: the operations then answer E_NOINTERFACE).
namespace {

using Type = KRVHostAskRow::Argument::Type;
using C = KRVI3DMAnnotSetDisplayCtrl;

constexpr const char* kOf = "KRVI3DMAnnotSetDisplayCtrl";

// The controller, or null answered E_NOINTERFACE.
KRVI3DMAnnotSetDisplayCtrl_var Controller(HRESULT& status) {
  // The status is written only when no controller is found, so the caller has to set it beforehand
  // and can rely on it being unchanged otherwise.
  KRVI3DMAnnotSetDisplayCtrl_var controller;
  KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
  if (!controller) status = E_NOINTERFACE;
  return controller;
}

// The viewer of the current window, or null.
KRVViewer* CurrentViewer() {
  // Null covers both a missing layout and a layout without a current window, since
  // KRVHostCurrentWindow answers null for either.
  KRVFrmWindow* window = KRVHostCurrentWindow();
  return window ? window->GetFrameViewer() : nullptr;
}

// The functions below take a C& and so have no null test of their own; a missing controller has to
// be dealt with before they are entered.
const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfComponent<Controller>(
        kOf, "AddWorkshop",
        {{"name", Type::Text, "the workshop or workbench in which sets are shown"}},
        "a workbench registers a name with the controller; answers nothing",
        [](C& controller, KRVHostAskCall& call) {
          return controller.AddWorkshop(KRVString(call.Text("name")));
        }),
    KRVHostAskRow::OfComponent<Controller>(
        kOf, "ShowTooltip",
        {{"path", Type::Path, "the pick whose item providers the tooltip shows"}},
        "shows the tooltip of the pick's item providers next to the pointer in the current "
        "viewer (S_FALSE: nothing to show); see the report part \"tooltips\"",
        [](C& controller, KRVHostAskCall& call) {
          HRESULT found = S_OK;
          // The provider is held in a local until ShowTooltip returns, because the controller is
          // given only the raw pointer from get().
          auto provider = KRVHostTooltipProviderOf(call.Path("path"), found);
          return controller.ShowTooltip(CurrentViewer(), provider.get());
        }),
    KRVHostAskRow::OfComponent<Controller>(
        kOf, "HideTooltip", {}, "hides the tooltip box of the current viewer",
        [](C& controller, KRVHostAskCall&) { return controller.HideTooltip(CurrentViewer()); }),
    KRVHostAskRow::OfComponent<Controller>(
        kOf, "CloseTooltip", {},
        "hides the tooltip box of the current viewer and destroys it at the end of the step",
        [](C& controller, KRVHostAskCall&) { return controller.CloseTooltip(CurrentViewer()); }),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
