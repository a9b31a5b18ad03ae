/*
 * Lets the user pick a capture, shows it in the current window and makes it the current capture.
 * BuildGraph puts one path agent on the initial state, and a value in that agent triggers
 * DisplayAndSetCurrent, which reads the path back from it. The agent belongs to the command, which
 * asks for its delayed destruction when the graph is rebuilt or the command ends.
 */
#include "KRVTPSCmdDisplayAndSetCurrentCapture.h"

#include "KRVCommandDictionary.h"
#include "KRVComponentBase.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVFrmLayout.h"
#include "KRVIMBXCapture.h"
#include "KRVITPSCaptureServices.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdDisplayAndSetCurrentCapture";
constexpr std::uint64_t kAgentBehavior = 0x800800;

const KRVCommandRegistration g_Registration(kClassName,
                                            &fctCreateKRVTPSCmdDisplayAndSetCurrentCapture);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdDisplayAndSetCurrentCapture(void*) {
  return KRVDfcCreate<KRVTPSCmdDisplayAndSetCurrentCapture>();
}

const KRVMetaObject& KRVTPSCmdDisplayAndSetCurrentCapture::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVTPSCmdDisplayAndSetCurrentCapture::KRVTPSCmdDisplayAndSetCurrentCapture()
    : KRVStateCommand(kClassName, 0, 0), _pTPSCaptureAgent(nullptr) {}

KRVTPSCmdDisplayAndSetCurrentCapture::~KRVTPSCmdDisplayAndSetCurrentCapture() {
  if (_pTPSCaptureAgent) _pTPSCaptureAgent->RequestDelayedDestruction();
  _pTPSCaptureAgent = nullptr;
}

// Level 0 answers for this class and deeper levels go to the base with one level less, so level 2
// here is level 1 of KRVStateCommand.
KRVString KRVTPSCmdDisplayAndSetCurrentCapture::GetResourceFilename(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceFilename(level - 1);
}

KRVString KRVTPSCmdDisplayAndSetCurrentCapture::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level - 1);
}

bool KRVTPSCmdDisplayAndSetCurrentCapture::IsOtherResourceFile(int level) const {
  if (level == 0) return false;
  return KRVStateCommand::IsOtherResourceFile(level - 1);
}

void KRVTPSCmdDisplayAndSetCurrentCapture::BuildGraph() {
  // An agent left by an earlier build is given up first, otherwise its pointer would be lost when
  // the new one is stored.
  if (_pTPSCaptureAgent) _pTPSCaptureAgent->RequestDelayedDestruction();
  _pTPSCaptureAgent = new KRVPathElementAgent("TPSCaptureAgent", "KRVIMBXCapture", kAgentBehavior);
  _pTPSCaptureAgent->AddCSOClient();
  KRVCommandState* state = GetInitialState("InitialState");
  // Without an initial state the agent is still kept in the member, so the destructor can dispose
  // of it.
  if (!state) return;
  state->AddDialogAgent(_pTPSCaptureAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pTPSCaptureAgent),
                Action(&KRVTPSCmdDisplayAndSetCurrentCapture::DisplayAndSetCurrent));
}

// Each failed check returns true just as success does, so the result does not tell whether the
// capture was shown.
bool KRVTPSCmdDisplayAndSetCurrentCapture::DisplayAndSetCurrent(void*) {
  if (!KRVDfuCheckPointer(_pTPSCaptureAgent)) return true;
  KRVFrmLayout* pFrmLayout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(pFrmLayout)) return true;
  KRVFrmWindow* pFrmWindow = pFrmLayout->GetCurrentWindow();
  if (!KRVDfuCheckPointer(pFrmWindow)) return true;
  KRVPathElement* pPath = _pTPSCaptureAgent->GetValue();
  if (!KRVDfuCheckPointer(pPath)) return true;
  KRVITPSCaptureServices_var srCaptServ;
  KRVTPSInstantiateComponentBase(KRVTPSCaptureServicesComponent, srCaptServ.GetAddress());
  if (!KRVDfuCheckPointer(srCaptServ.get())) return true;

  KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::NoProblem;
  srCaptServ->DisplayCapture(pPath, 0, pFrmWindow, status);
  // The agent holds a whole path: the display needs all of it, while the current capture is its
  // leaf alone.
  KRVIMBXCapture_var capture(pPath->GetLeaf());
  srCaptServ->SetCurrentCapture(capture.get());
  return true;
}
