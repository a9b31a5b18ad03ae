/*
 * Implements the command that shows a tooltip for selected objects. BuildGraph sets up one state
 * with a path selection agent; HasTooltip filters what the agent accepts, and once the agent has a
 * value DisplayTooltip collects the tooltip providers and shows them in the current window. Both
 * methods ask KRVDfuRelatedObjectsToolbox for the providers.
 */
#include "KRVDfuDisplayTooltipCmd.h"

#include "KRV3DMTooltipProvider.h"
#include "KRVCommandDictionary.h"
#include "KRVComponentRegistry.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVI3DMAnnotSetDisplayCtrl.h"

namespace {
constexpr const char* kClassName = "KRVDfuDisplayTooltipCmd";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVDfuDisplayTooltipCmd);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuDisplayTooltipCmd(void*) {
  return KRVDfcCreate<KRVDfuDisplayTooltipCmd>();
}

const KRVMetaObject& KRVDfuDisplayTooltipCmd::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVDfuDisplayTooltipCmd::KRVDfuDisplayTooltipCmd() : KRVStateCommand(kClassName, 0, 0) {}

KRVDfuDisplayTooltipCmd::~KRVDfuDisplayTooltipCmd() {
  // The agent is not deleted directly: the request leaves the moment of destruction to the agent.
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = nullptr;
}

KRVString KRVDfuDisplayTooltipCmd::GetResourceFilename(int level) const {
  if (level == 0) return kClassName;
  // Level 0 is this class, so the base sees the levels shifted by one: level 2 here is level 1
  // there. A negative level goes through unchanged.
  return KRVStateCommand::GetResourceFilename(level > 0 ? level - 1 : level);
}

KRVString KRVDfuDisplayTooltipCmd::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level > 0 ? level - 1 : level);
}

void KRVDfuDisplayTooltipCmd::BuildGraph() {
  _pSelAgent = new KRVPathElementAgent("KRVDfuEnableDisableSelAgent",
                                       KRVBaseUnknown::MetaObject().ClassName(), 0x00840800);
  // The filter has to be in place before the agent is used, since it decides which elements can
  // set off the transition.
  _pSelAgent->SetAcquisitionFilter([this](KRVPathElementAgent& agent) { return HasTooltip(agent); },
                                   "HasTooltip");
  _pSelAgent->AddCSOClient();
  KRVCommandState* state = GetInitialState("pSelectionState");
  state->AddDialogAgent(_pSelAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pSelAgent),
                Action(&KRVDfuDisplayTooltipCmd::DisplayTooltip));
}

bool KRVDfuDisplayTooltipCmd::HasTooltip(KRVPathElementAgent& agent) {
  if (!KRVDfuCheckPointer(_pSelAgent)) return false;
  KRVSO* values = agent.GetListOfValues();
  if (!KRVDfuCheckPointer(values) || !KRVDfuCheckBool(values->GetSize() > 0)) return false;
  // Values are numbered from 1. One path with a provider is enough to accept the selection, and a
  // path that fails the check is passed over.
  for (int position = 1; position <= values->GetSize(); ++position) {
    KRVPathElement_var path(values->GetElement(position));
    if (!KRVDfuCheckHandler(path)) continue;
    // Declared inside the loop, so the size test below concerns this path alone.
    KRVListValKRVBaseUnknown_var providers;
    KRVDfuRelatedObjectsToolbox::GetTooltipMessage(path.get(), providers);
    if (providers.Size() > 0) return true;
  }
  return false;
}

// Returns true on every way out, also when a window, a provider or the controller is missing; a
// caller cannot tell from the result whether a tooltip was shown.
bool KRVDfuDisplayTooltipCmd::DisplayTooltip(void*) {
  if (!KRVDfuCheckPointer(_pSelAgent)) return true;
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(layout)) return true;
  KRVFrmWindow* window = layout->GetCurrentWindow();
  if (!KRVDfuCheckPointer(window)) return true;
  KRVViewer* viewer = window->GetFrameViewer();
  if (!KRVDfuCheckPointer(viewer)) return true;

  // One tooltip of the providers of every value, in selection order.
  KRVListValKRVBaseUnknown_var providers;
  // The providers of the paths gather in one list, unlike in HasTooltip, which stops at the first
  // hit.
  if (KRVSO* values = _pSelAgent->GetListOfValues())
    for (int position = 1; position <= values->GetSize(); ++position)
      if (KRVPathElement_var path(values->GetElement(position)); KRVDfuCheckHandler(path))
        KRVDfuRelatedObjectsToolbox::GetTooltipMessage(path.get(), providers);
  // An empty list is an ordinary outcome and ends the action without a report.
  if (providers.Size() == 0) return true;

  // Adopt takes over the reference that comes with the new object, so the handle must not be built
  // with another one.
  auto provider =
      KRVVar<KRV3DMTooltipProvider>::Adopt(KRVDfcCreate<KRV3DMTooltipProvider>(providers));
  if (!KRVDfuCheckHandler(provider)) return true;
  KRVI3DMAnnotSetDisplayCtrl_var controller;
  KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
  if (!KRVDfuCheckHandler(controller)) return true;
  controller->ShowTooltip(viewer, provider.get());
  return true;
}
