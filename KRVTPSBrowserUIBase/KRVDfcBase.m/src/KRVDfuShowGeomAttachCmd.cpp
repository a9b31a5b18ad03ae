/*
 * Turns on the display of the annotations attached to what is selected. BuildGraph creates one
 * selection agent and one state; Activate passes the editor, that agent and a lookup function to
 * the shared steps; when the agent's output is set, the transition runs ApplyToSelection, which
 * gathers the annotations and displays them. Activate and ApplyToSelection must name the same
 * lookup, or the command would start on one criterion and act on another.
 */
#include "KRVDfuShowGeomAttachCmd.h"

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVDfuShowAnnotationsSteps.h"

namespace {
constexpr const char* kClassName = "KRVDfuShowGeomAttachCmd";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVDfuShowGeomAttachCmd);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuShowGeomAttachCmd(void*) {
  return KRVDfcCreate<KRVDfuShowGeomAttachCmd>();
}

const KRVMetaObject& KRVDfuShowGeomAttachCmd::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVDfuShowGeomAttachCmd::KRVDfuShowGeomAttachCmd()
    : KRVStateCommand(kClassName, 0, 0), _pSelAgent(nullptr) {}

KRVDfuShowGeomAttachCmd::~KRVDfuShowGeomAttachCmd() {
  // The agent stays null until BuildGraph runs, so a command destroyed earlier has nothing to give
  // up here.
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = nullptr;
}

KRVString KRVDfuShowGeomAttachCmd::GetResourceFilename(int level) const {
  // Level 0 is this class's own resource name. Higher levels go to the base class one lower, so
  // level 1 here is level 0 there, while a negative level is passed on unchanged.
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceFilename(level > 0 ? level - 1 : level);
}

KRVString KRVDfuShowGeomAttachCmd::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level > 0 ? level - 1 : level);
}

void KRVDfuShowGeomAttachCmd::BuildGraph() {
  _pSelAgent = new KRVPathElementAgent("KRVDfuEnableDisableSelAgent",
                                       KRVBaseUnknown::MetaObject().ClassName(), 0x00840800);
  KRVCommandState* state = GetInitialState("pSelectionState");
  state->AddDialogAgent(_pSelAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pSelAgent),
                Action(&KRVDfuShowGeomAttachCmd::ApplyToSelection));
}

KRVStatusChangeRC KRVDfuShowGeomAttachCmd::Activate(KRVCommand*, KRVNotification*) {
  return KRVDfuShowAnnotationsSteps::ValuateFromSelection(
      GetEditor(), _pSelAgent, &KRVDfuRelatedObjectsToolbox::GetAttachedAnnotations);
}

bool KRVDfuShowGeomAttachCmd::ApplyToSelection(void*) {
  KRVListValKRVBaseUnknown_var annotations;
  // When nothing is gathered the action returns false before it touches the display or the
  // selection.
  if (!KRVDfuShowAnnotationsSteps::Gather(
          _pSelAgent, &KRVDfuRelatedObjectsToolbox::GetAttachedAnnotations, annotations))
    return false;
  KRVDfuFacetServices::EnableDisableDisplay(annotations, true, nullptr);
  return KRVDfuShowAnnotationsSteps::KeepSelected(GetEditor(), _pSelAgent);
}
