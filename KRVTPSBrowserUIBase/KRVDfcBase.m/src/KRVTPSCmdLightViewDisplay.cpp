/*
 * Displays one view in the current 3D window, moves the camera to its display area and applies its
 * clipping. Activate looks at the first selected element and, if it is a view, hands its path to
 * the view agent. That agent's transition runs DisplayView, while a second agent, accepted as soon
 * as the graph is built, provides a way out when no view was selected. The command owns both
 * agents and requests their delayed destruction when it ends.
 */
#include "KRVTPSCmdLightViewDisplay.h"

#include "KRV3DViewer.h"
#include "KRV3DViewpoint.h"
#include "KRVCSO.h"
#include "KRVCommandDictionary.h"
#include "KRVComponentBase.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuActivateAndDisplayToolbox.h"
#include "KRVDfuAssert.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIDriClippingFactory.h"
#include "KRVIMBXViewAndLightSetDisplay.h"
#include "KRVITPSView.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdLightViewDisplay";
constexpr std::uint64_t kAgentBehavior = 0x800800;
constexpr int kDialogAgentMode = 3;

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSCmdLightViewDisplay);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdLightViewDisplay(void*) {
  return KRVDfcCreate<KRVTPSCmdLightViewDisplay>();
}

const KRVMetaObject& KRVTPSCmdLightViewDisplay::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVTPSCmdLightViewDisplay::KRVTPSCmdLightViewDisplay()
    : KRVStateCommand(kClassName, 0, 0), _pTPSViewAgent(nullptr), _pViewNotSelAgent(nullptr) {}

KRVTPSCmdLightViewDisplay::~KRVTPSCmdLightViewDisplay() {
  if (_pTPSViewAgent) _pTPSViewAgent->RequestDelayedDestruction();
  _pTPSViewAgent = nullptr;
  if (_pViewNotSelAgent) _pViewNotSelAgent->RequestDelayedDestruction();
  _pViewNotSelAgent = nullptr;
}

// Level 0 is this class and deeper levels go to the base with one level less: level 1 here is
// level 0 of KRVStateCommand.
KRVString KRVTPSCmdLightViewDisplay::GetResourceFilename(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceFilename(level - 1);
}

KRVString KRVTPSCmdLightViewDisplay::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level - 1);
}

bool KRVTPSCmdLightViewDisplay::IsOtherResourceFile(int level) const {
  if (level == 0) return false;
  return KRVStateCommand::IsOtherResourceFile(level - 1);
}

void KRVTPSCmdLightViewDisplay::BuildGraph() {
  _pTPSViewAgent = new KRVPathElementAgent("TPSViewAgent", "KRVITPSView", kAgentBehavior);
  _pViewNotSelAgent = new KRVDialogAgent("TPSViewNotSelAgent", 0);
  _pViewNotSelAgent->SetCommandMode(kDialogAgentMode);
  // Accepted in advance, so its transition needs no action from the user.
  _pViewNotSelAgent->Accept();
  KRVCommandState* state = GetInitialState("pSelectState");
  if (!state) return;
  state->AddDialogAgent(_pTPSViewAgent);
  state->AddDialogAgent(_pViewNotSelAgent);
  // This transition carries the display action; the one after it has none and simply leaves the
  // state.
  AddTransition(state, nullptr, IsOutputSetCondition(_pTPSViewAgent),
                Action(&KRVTPSCmdLightViewDisplay::DisplayView));
  AddTransition(state, nullptr, IsOutputSetCondition(_pViewNotSelAgent));
}

KRVStatusChangeRC KRVTPSCmdLightViewDisplay::Activate(KRVCommand*, KRVNotification*) {
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  KRVCSO* cso = editor ? editor->GetCSO() : nullptr;
  // Also covers an activation without a view agent. The agent then gets no value and the result is
  // 0, as on the other paths.
  if (!_pTPSViewAgent || !cso || cso->GetSize() == 0) return 0;
  // Further selected elements are ignored, even if the first is not a view and a later one is.
  KRVPathElement_var path(cso->Elements().front());
  // Only a selected view is displayed; anything else lets the dialog agent end the command.
  if (!path || !KRVITPSView_var(path->GetLeaf())) return 0;
  // The value is set before the agent is marked as valued and accepted, because DisplayView reads
  // it back as soon as the transition fires.
  _pTPSViewAgent->SetValue(path.get());
  _pTPSViewAgent->SetValuation();
  _pTPSViewAgent->Accept();
  return 0;
}

// Returns false when something needed for the display is missing. Once the view is shown the
// result is true, even if it offers no clipping.
bool KRVTPSCmdLightViewDisplay::DisplayView(void*) {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(layout)) return false;
  KRVFrmWindow* window = layout->GetCurrentWindow();
  if (!KRVDfuCheckPointer(window)) return false;
  KRVVizViewer* viewer = window->GetViewer();
  // The window's viewer has to be a 3D one; a null viewer fails the same check.
  if (!KRVDfuCheckBool(viewer && viewer->IsAKindOf(KRV3DViewer::MetaObject().ClassName())))
    return false;
  if (!KRVDfuCheckPointer(_pTPSViewAgent)) return false;
  KRVPathElement* viewPath = _pTPSViewAgent->GetValue();
  if (!KRVDfuCheckPointer(viewPath)) return false;
  KRVITPSView_var view(viewPath->GetLeaf());
  if (!KRVDfuCheckHandler(view)) return false;

  KRVIMBXViewAndLightSetDisplay_var display;
  KRVMBXInstantiateComponentBase(KRVMBXViewAndLightSetDisplayComponent, display.GetAddress());
  if (!KRVDfuCheckHandler(display)) return false;
  // The service is told which viewer to use before it is asked to display the view.
  display->SetViewer(viewer);
  display->DisplayView(viewPath);
  KRV3DViewpoint viewpoint;
  KRVDfuActivateAndDisplayToolbox::ReframeOnDisplayArea(viewPath, window, viewpoint);
  // The service is released here, since the clipping below does not need it.
  display = nullptr;

  // The view's clipping joins what the window has.
  KRVIDriClippingFactory_var factory(view);
  if (KRVDfuCheckHandler(factory)) {
    KRVIDriClipping* raw = nullptr;
    factory->CreateClipping(viewPath, 1, &raw);
    // Adopting takes over the reference that CreateClipping handed out, so it is released at the
    // end of this block.
    KRVIDriClipping_var clipping = KRVIDriClipping_var::Adopt(raw);
    const KRVDbrWidgetManagerInfoFilterAndCutting info(factory.get(), true);
    KRVDbrFilterAndClippingController::ApplyFilterAndClipping(nullptr, clipping.get(), window,
                                                              info);
  }
  return true;
}
