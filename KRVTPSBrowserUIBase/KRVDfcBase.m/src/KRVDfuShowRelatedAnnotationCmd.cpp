/*
 * Displays the annotations related to what is selected, under the root object of the current
 * editor. BuildGraph sets up a single state with one selection agent, Activate tries to give that
 * agent a value from the editor's selection, and the transition on the agent's output runs
 * ApplyToSelection. Both steps use the GetRelatedAnnotations lookup, and they share the agent
 * through _pSelAgent, so BuildGraph has to come before either of them.
 */
#include "KRVDfuShowRelatedAnnotationCmd.h"

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVDfuShowAnnotationsSteps.h"

namespace {
constexpr const char* kClassName = "KRVDfuShowRelatedAnnotationCmd";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVDfuShowRelatedAnnotationCmd);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuShowRelatedAnnotationCmd(void*) {
  return KRVDfcCreate<KRVDfuShowRelatedAnnotationCmd>();
}

const KRVMetaObject& KRVDfuShowRelatedAnnotationCmd::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVDfuShowRelatedAnnotationCmd::KRVDfuShowRelatedAnnotationCmd()
    : KRVStateCommand(kClassName, 0, 0), _pSelAgent(nullptr) {}

KRVDfuShowRelatedAnnotationCmd::~KRVDfuShowRelatedAnnotationCmd() {
  // Destruction is requested rather than done with delete, and the null test covers a command
  // whose graph was not built.
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = nullptr;
}

KRVString KRVDfuShowRelatedAnnotationCmd::GetResourceFilename(int level) const {
  // The base class counts its levels from 0 as well, so this class takes level 0 and shifts the
  // rest down: level 2 here is level 1 there. Negative levels are not shifted.
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceFilename(level > 0 ? level - 1 : level);
}

KRVString KRVDfuShowRelatedAnnotationCmd::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level > 0 ? level - 1 : level);
}

void KRVDfuShowRelatedAnnotationCmd::BuildGraph() {
  _pSelAgent = new KRVPathElementAgent("KRVDfuEnableDisableSelAgent",
                                       KRVBaseUnknown::MetaObject().ClassName(), 0x00840800);
  KRVCommandState* state = GetInitialState("pSelectionState");
  state->AddDialogAgent(_pSelAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pSelAgent),
                Action(&KRVDfuShowRelatedAnnotationCmd::ApplyToSelection));
}

KRVStatusChangeRC KRVDfuShowRelatedAnnotationCmd::Activate(KRVCommand*, KRVNotification*) {
  return KRVDfuShowAnnotationsSteps::ValuateFromSelection(
      GetEditor(), _pSelAgent, &KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations);
}

bool KRVDfuShowRelatedAnnotationCmd::ApplyToSelection(void*) {
  KRVListValKRVBaseUnknown_var annotations;
  // Gathering comes first, so a selection that yields no annotations returns false before the root
  // object is looked up.
  if (!KRVDfuShowAnnotationsSteps::Gather(
          _pSelAgent, &KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations, annotations))
    return false;
  KRVBaseUnknown_var root;
  // The display call takes the root as well as the annotations, so the root is fetched from the
  // editor on each run instead of being kept in the command.
  KRVDfuFacetServices::GetRootPLMObject(GetEditor(), root);
  KRVDfuRelatedObjectsToolbox::DisplayAnnotSetAndAnnotForRelatedAnnot(root, annotations);
  return KRVDfuShowAnnotationsSteps::KeepSelected(GetEditor(), _pSelAgent);
}
