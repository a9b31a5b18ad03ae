/*
 * Implements an interactive command that shows or hides, in one go, what each selected annotation
 * set or view contains. The factory argument settles the direction when the command is created.
 * BuildGraph creates the selection agent and ties its output to ApplyToSelection, which reads the
 * agent's values, updates each item and then resets the agent for another selection.
 */
#include "KRVDfuHideShowAllAnnotationsCmd.h"

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVIMBXSet.h"
#include "KRVITPSList.h"
#include "KRVITPSView.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVMsgCatalog.h"

namespace {
constexpr const char* kClassName = "KRVDfuHideShowAllAnnotationsCmd";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVDfuHideShowAllAnnotationsCmd);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuHideShowAllAnnotationsCmd(void* argument) {
  // Only whether the argument is null matters: non-null creates a show command, null a hide
  // command. The pointer is never dereferenced.
  return KRVDfcCreate<KRVDfuHideShowAllAnnotationsCmd>(argument != nullptr);
}

const KRVMetaObject& KRVDfuHideShowAllAnnotationsCmd::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVDfuHideShowAllAnnotationsCmd::KRVDfuHideShowAllAnnotationsCmd(bool show)
    : KRVStateCommand(kClassName, 0, 0), _pSelAgent(nullptr), _Show(show) {
  if (!_Show) SetUndoTitle(KRVMsgCatalog::BuildMessage(kClassName, "Hide.UndoTitle"));
}

KRVDfuHideShowAllAnnotationsCmd::~KRVDfuHideShowAllAnnotationsCmd() {
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = nullptr;
}

KRVString KRVDfuHideShowAllAnnotationsCmd::GetResourceFilename(int level) const {
  // Level 0 is this class; higher levels go to the base one step lower, so level 2 here is level 1
  // there. A negative level is passed on unchanged.
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceFilename(level > 0 ? level - 1 : level);
}

KRVString KRVDfuHideShowAllAnnotationsCmd::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level > 0 ? level - 1 : level);
}

void KRVDfuHideShowAllAnnotationsCmd::BuildGraph() {
  _pSelAgent = new KRVPathElementAgent("Selection", "KRVIMBXSet", 0x00840810);
  _pSelAgent->AddElementType("KRVITPSView");
  _pSelAgent->AddCSOClient();
  KRVCommandState* state = GetInitialState("State");
  if (!KRVDfuCheckPointer(state)) return;
  state->AddDialogAgent(_pSelAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pSelAgent),
                Action(&KRVDfuHideShowAllAnnotationsCmd::ApplyToSelection));
}

bool KRVDfuHideShowAllAnnotationsCmd::ApplyToSelection(void*) {
  if (!KRVDfuCheckPointer(_pSelAgent)) return false;
  KRVSO* values = _pSelAgent->GetListOfValues();
  if (!KRVDfuCheckPointer(values)) return false;

  // Selection positions run from 1 to GetSize(), while the items of the lists read below run from
  // 0 to count - 1.
  for (int position = 1; position <= values->GetSize(); ++position) {
    KRVPathElement_var path(values->GetElement(position));
    if (!KRVDfuCheckHandler(path)) continue;
    KRVBaseUnknown* leaf = path->GetLeaf();
    if (!KRVDfuCheckPointer(leaf)) continue;

    // A set gives its annotations, anything else must be a view and gives its elements.
    KRVITPSList* raw = nullptr;
    HRESULT hr = E_FAIL;
    if (KRVIMBXSet_var set(leaf); set) {
      hr = set->GetAnnotations(&raw);
    } else {
      KRVITPSView_var view(leaf);
      if (!KRVDfuCheckHandler(view)) continue;
      hr = view->GetElements(&raw);
    }
    // Takes over the reference returned through raw, so the list is released at the end of each
    // pass, also on the early continue below.
    auto items = KRVVar<KRVITPSList>::Adopt(raw);
    unsigned int count = 0;
    if (!KRVDfuCheckBool(SUCCEEDED(hr) && items && SUCCEEDED(items->Count(count)))) continue;

    for (unsigned int i = 0; i < count; ++i) {
      KRVBaseUnknown_var item;
      items->Item(i, item.GetAddress());
      if (!KRVDfuCheckHandler(item)) continue;
      KRVITPSVisuUpdate_var visuUpdate(item);
      if (!KRVDfuCheckHandler(visuUpdate)) continue;
      // The flag is inverted: true hides, false shows. A failure is reported and the loop goes on
      // with the next item.
      KRVDfuCheckBool(SUCCEEDED(visuUpdate->ShowNoShow(!_Show)));
    }
  }

  _pSelAgent->InitializeAcquisition();
  return true;
}
