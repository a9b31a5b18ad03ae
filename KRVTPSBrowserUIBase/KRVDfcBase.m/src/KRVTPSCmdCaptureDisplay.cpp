/*
 * Displays a selected capture in the current window and then ends. BuildGraph sets up one state
 * with two agents: one takes a capture, the other leads to a transition without an action.
 * Activate fills the capture agent when the first selected element is a capture, and
 * DisplayCapture then does the work through the light or the ordinary capture services. The kind
 * used is kept in _LightCaptureDisplayed, from which GetGlobalUndo builds the matching undo
 * object.
 */
#include "KRVTPSCmdCaptureDisplay.h"

#include "KRVCSO.h"
#include "KRVCommandDictionary.h"
#include "KRVComponentBase.h"
#include "KRVDbrBrowserToolbox.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIMBXCapture.h"
#include "KRVITPSCaptureServices.h"
#include "KRVITPSLightObject.h"
#include "KRVTPSCaptureDisplayUndo.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdCaptureDisplay";
constexpr std::uint64_t kAgentBehavior = 0x800800;
constexpr int kDialogAgentMode = 3;

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSCmdCaptureDisplay);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdCaptureDisplay(void*) {
  return KRVDfcCreate<KRVTPSCmdCaptureDisplay>();
}

const KRVMetaObject& KRVTPSCmdCaptureDisplay::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVTPSCmdCaptureDisplay::KRVTPSCmdCaptureDisplay()
    : KRVStateCommand(kClassName, 0, 0),
      _pTPSCaptureAgent(nullptr),
      _pNotOneCaptureAgent(nullptr),
      _LightCaptureDisplayed(false) {}

KRVTPSCmdCaptureDisplay::~KRVTPSCmdCaptureDisplay() {
  // The two agents are tested separately, since neither exists before BuildGraph has run.
  if (_pTPSCaptureAgent) _pTPSCaptureAgent->RequestDelayedDestruction();
  _pTPSCaptureAgent = nullptr;
  if (_pNotOneCaptureAgent) _pNotOneCaptureAgent->RequestDelayedDestruction();
  _pNotOneCaptureAgent = nullptr;
}

KRVString KRVTPSCmdCaptureDisplay::GetResourceFilename(int level) const {
  // This class answers for level 0 and the base class for the levels above, shifted by one: level
  // 1 here is level 0 there.
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceFilename(level - 1);
}

KRVString KRVTPSCmdCaptureDisplay::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level - 1);
}

bool KRVTPSCmdCaptureDisplay::IsOtherResourceFile(int level) const {
  if (level == 0) return false;
  return KRVStateCommand::IsOtherResourceFile(level - 1);
}

void KRVTPSCmdCaptureDisplay::BuildGraph() {
  _pTPSCaptureAgent = new KRVPathElementAgent("TPSCaptureAgent", "KRVIMBXCapture", kAgentBehavior);
  _pNotOneCaptureAgent = new KRVDialogAgent("AgentNotOneCaptureSelected", 0);
  _pNotOneCaptureAgent->SetCommandMode(kDialogAgentMode);
  // This agent is accepted while the graph is being built, without waiting for user input. It
  // gives the command a way to finish when no capture has been selected.
  _pNotOneCaptureAgent->Accept();
  KRVCommandState* state = GetInitialState("pSelectState");
  if (!state) return;
  state->AddDialogAgent(_pTPSCaptureAgent);
  state->AddDialogAgent(_pNotOneCaptureAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pTPSCaptureAgent),
                Action(&KRVTPSCmdCaptureDisplay::DisplayCapture));
  // No action is attached, so taking this transition displays nothing.
  AddTransition(state, nullptr, IsOutputSetCondition(_pNotOneCaptureAgent));
}

KRVStatusChangeRC KRVTPSCmdCaptureDisplay::Activate(KRVCommand* fromClient,
                                                    KRVNotification* notification) {
  // The base class is activated first and its result is returned on every path, so a selection
  // that cannot be used does not change the return code.
  const KRVStatusChangeRC rc = KRVStateCommand::Activate(fromClient, notification);
  if (!KRVDfuCheckPointer(_pTPSCaptureAgent)) return rc;
  KRVFrmEditor* editor = GetEditor();
  if (!KRVDfuCheckPointer(editor)) return rc;
  KRVCSO* cso = editor->GetCSO();
  if (!KRVDfuCheckPointer(cso) || cso->GetSize() == 0) return rc;
  // Just the first element is looked at: with a view first and a capture second, the capture agent
  // gets no value.
  KRVPathElement_var path(cso->Elements().front());
  if (!KRVDfuCheckHandler(path)) return rc;
  // Only a selected capture is displayed; anything else lets the dialog agent end the command.
  if (!KRVIMBXCapture_var(path->GetLeaf())) return rc;
  // The agent is given its value before it is marked as valued and accepted, because
  // DisplayCapture reads the path back from it.
  _pTPSCaptureAgent->SetValue(path.get());
  _pTPSCaptureAgent->SetValuation();
  _pTPSCaptureAgent->Accept();
  return rc;
}

// Everything needed is checked before the display call, so a false return means that nothing was
// displayed and the undo flag was not changed.
bool KRVTPSCmdCaptureDisplay::DisplayCapture(void*) {
  if (!KRVDfuCheckPointer(_pTPSCaptureAgent)) return false;
  KRVPathElement* capturePath = _pTPSCaptureAgent->GetValue();
  if (!KRVDfuCheckPointer(capturePath)) return false;
  KRVIMBXCapture_var capture(capturePath->GetLeaf());
  if (!KRVDfuCheckHandler(capture)) return false;
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(layout)) return false;
  KRVFrmWindow* window = layout->GetCurrentWindow();
  if (!KRVDfuCheckPointer(window)) return false;

  // Whether the capture answers to KRVITPSLightObject selects the services. There is no second try
  // with the other kind here, unlike in the undo object.
  const bool light = static_cast<bool>(KRVITPSLightObject_var(capture));
  KRVITPSCaptureServices_var services;
  KRVTPSInstantiateComponentBase(
      light ? KRVTPSLightCaptureServicesComponent : KRVTPSCaptureServicesComponent,
      services.GetAddress());
  if (!KRVDfuCheckHandler(services)) return false;
  // Stored once the services are known to exist; the undo object uses it to decide which kind to
  // ask first.
  _LightCaptureDisplayed = light;

  KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::NoProblem;
  const HRESULT displayed = services->DisplayCapture(capturePath, 0, window, status);
  // A result other than S_OK does not stop the action: the status is still reported to the user
  // and the browser item is still refreshed.
  KRVDfuCheckBool(displayed == S_OK);
  services->SendCaptureStatusInfoTip(status);
  // The services are let go before the browser refresh, which does not need them.
  services = nullptr;

  KRVListValKRVString items;
  items.Append("DISPLAY_HISTORY");
  KRVDbrBrowserToolbox::RefreshBrowserItem(capture.get(), items);
  return true;
}

// The flag is passed by its value at this moment, so this has to follow DisplayCapture; before
// that it is still false and stands for an ordinary capture.
KRVCommandGlobalUndo* KRVTPSCmdCaptureDisplay::GetGlobalUndo() {
  return KRVDfcCreate<KRVTPSCaptureDisplayUndo>(_LightCaptureDisplayed);
}
