/*
 * Runs the filter dialog and keeps two chains of filters in step: the current one, which Apply
 * changes, and the committed one, held by the name services. Apply turns the dialog's settings
 * into a filter, puts it in the current chain and dispatches an event about the change. Commit
 * copies the current chain over the committed one, and a restore copies it back the other way.
 * Callbacks made in the constructor follow the selection and the annotation lists; the destructor
 * removes them before it lets the dialog go.
 */
#include "KRVTPSCmdFilter.h"

#include "KRVApplicationFrame.h"
#include "KRVCSO.h"
#include "KRVCleaner.h"
#include "KRVComCmp.h"
#include "KRVCommandDictionary.h"
#include "KRVComponentBase.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuModelList.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVFrmTransaction.h"
#include "KRVIMBXNameServices.h"
#include "KRVIMBXPLMServices.h"
#include "KRVITPSFeaturesBehindSurface.h"
#include "KRVITPSUIServices.h"
#include "KRVMBXSetVisuStateMngtSingl.h"
#include "KRVMsgCatalog.h"
#include "KRVPathElement.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVTPSSessionServices.h"
#include "KRVTPSTolUpdate.h"
#include "KRVTPSUpdateManager.h"
#include "KRVTPSWndFilter.h"
#include "KRVUndoCommand.h"

// Declared ahead of its definition because g_Registration below takes its address.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdFilter(void*);

namespace {
const KRVCommandRegistration g_Registration(KRVTPSCmdFilter::CommandName,
                                            &fctCreateKRVTPSCmdFilter);

// Deletes the filters of a chain and empties it.
void DeleteFiltersOf(KRVRawCollPV& chain) {
  // The chain is emptied before the first delete, so no dying filter can be found in it. The
  // filters also leave the static registry, through their own destructors.
  const KRVRawCollPV filters = chain;
  chain.RemoveAll();
  for (void* entry : filters) delete static_cast<KRVTPSFilter*>(entry);
}

// Appends to `to` a registered copy of every filter of `from`, in order.
void AppendCopies(const KRVRawCollPV& from, KRVRawCollPV& to) {
  // Null entries are skipped. The copies are separate objects, so deleting the filters of one
  // chain leaves the other chain intact.
  for (void* entry : from)
    if (entry) to.Append(new KRVTPSFilter(static_cast<KRVTPSFilter*>(entry)));
}

void BusyCursor() {
  if (KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame()) frame->SetBusyCursor();
}

// The filter command's undo object.
class KRVTPSCmdFilterUndo final : public KRVCommandGlobalUndo {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVDfcMetaClass::Ordinary("KRVTPSCmdFilterUndo", KRVCommandGlobalUndo::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The annotations are refreshed after an undo or a redo of the command's steps.
  void AfterUndo() override { KRVTPSSessionServices::RefreshAnnotations({1}); }
  void AfterRedo() override { KRVTPSSessionServices::RefreshAnnotations({1}); }

 private:
  // Private, so the object cannot live on the stack or be deleted directly; Commit gives up its
  // reference with Release.
  ~KRVTPSCmdFilterUndo() override = default;
};

}  // namespace

// Hears the changes of the annotation lists for the filter command.
class KRVTPSCmdFilterListener : public KRVEventSubscriber {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVDfcMetaClass::Ordinary("KRVTPSCmdFilterListener", KRVEventSubscriber::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVTPSCmdFilterListener(KRVTPSCmdFilter* command) : _pCommand(command) {}
  void OnTolUpdate(KRVCallbackManager*, KRVNotification*, void*) { _pCommand->OnTolUpdate(); }

 private:
  // Not owned. The command removes the callback and releases this listener in its own destructor,
  // so the pointer is not used after the command is gone.
  KRVTPSCmdFilter* _pCommand;
};

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdFilter(void*) {
  return KRVDfcCreate<KRVTPSCmdFilter>();
}

const KRVMetaObject& KRVTPSCmdFilter::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSCmdFilter", KRVTPSCmdBrowser::MetaObject());
  return meta;
}

// The set cache is brought up to date before anything else. In light mode without the light filter
// allowed, another filter is launched and the constructor returns with no dialog and no callbacks,
// which is why the other methods test _pDialog.
KRVTPSCmdFilter::KRVTPSCmdFilter() : KRVTPSCmdBrowser(CommandName) {
  SynchronizeSetCache();

  KRVIMBXPLMServices* rawPLM = nullptr;
  if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, &rawPLM)) && rawPLM) {
    auto plm = KRVIMBXPLMServices_var::Adopt(rawPLM);
    bool light = false, allowed = false;
    // When a query fails, the flag keeps the value it had before.
    if (SUCCEEDED(plm->IsLightMode(light))) _lightMode = light ? 1 : 0;
    if (SUCCEEDED(plm->IsLightFilterAllowed(allowed))) _lightFilterAllowed = allowed ? 1 : 0;
  }
  if (_lightMode && !_lightFilterAllowed) {
    if (KRVIMBXNameServices_var names = KRVTPSSessionServices::NameServices())
      names->LaunchLightFilter();
    return;
  }

  KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame();
  _pDialog = KRVVar<KRVTPSWndFilter>(new KRVTPSWndFilter(frame ? frame->GetMainWindow() : nullptr));
  _pDialog->SetVisibility(true);
  _pDialog->SetCommand(this);

  // Without an editor there is no selection to follow.
  if (KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor(); editor && editor->GetCSO()) {
    // Remembered so that the destructor can remove the callback from this very object, even if
    // another editor has become current by then.
    _pCSO = editor->GetCSO();
    _CSOChangeCB = editor->GetCSO()->AddCallback([this] { OnCSOChange(); });
  }
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
    auto* listener = new KRVTPSCmdFilterListener(this);
    _pTolSubscriber = listener;
    _pTolUpdateManager = layout->GetCallbackManager();
    _TolUpdateCB = listener->AddCallback(
        layout->GetCallbackManager(), KRVTPSTolUpdate::MetaObject().ClassName(),
        KRVSubscriberMethodOf(&KRVTPSCmdFilterListener::OnTolUpdate));
  }
}

// The committed chain is restored first if that is still due. Without a dialog no callbacks were
// made, so that whole block is skipped.
KRVTPSCmdFilter::~KRVTPSCmdFilter() {
  // The command is already going: the chain comes back without a request to end it.
  if (_RestoreOnExit == 1) RestoreCommittedChain();
  if (_pDialog) {
    // Removed wherever they were made, whether or not the editor still stands.
    if (KRVVar<KRVCSO> cso = _pCSO.Lock()) cso->RemoveCallback(_CSOChangeCB);
    if (KRVVar<KRVCallbackManager> manager = _pTolUpdateManager.Lock())
      manager->RemoveCallback(_TolUpdateCB);
    // The dialog outlives the command until its delayed destruction: it must not call back.
    _pDialog->SetCommand(nullptr);
    _pDialog->RequestDelayedDestruction();
    _pDialog = nullptr;
  }
  // Released last, once the manager can no longer call through the listener.
  if (_pTolSubscriber) _pTolSubscriber->Release();
}

// False when the command has no editor, as well as when another editor is the current one.
bool KRVTPSCmdFilter::IsEditorCurrent() const {
  KRVFrmEditor* editor = GetEditor();
  return editor && editor == KRVFrmEditor::GetCurrentEditor();
}

// Compares the sets listed now with the cached ones and, when they differ, stores the new list and
// forces an update. An unchanged list costs no update.
void KRVTPSCmdFilter::SynchronizeSetCache() {
  KRVITPSUIServices* rawUI = nullptr;
  if (FAILED(KRVTPSInstantiateComponentBase(KRVTPSUIServicesComponent, &rawUI)) || !rawUI) return;
  auto ui = KRVITPSUIServices_var::Adopt(rawUI);
  KRVITPSList* rawSets = nullptr;
  KRVListValKRVBaseUnknown_var sets;
  if (SUCCEEDED(ui->ListSets(&rawSets, 0)))
    KRVDfuModelList::AppendAll(KRVVar<KRVITPSList>::Adopt(rawSets).get(), sets);
  else if (rawSets)
    rawSets->Release();
  KRVMBXSetCacheMngt* cache = KRVMBXSetVisuStateMngtSingl::GetSetCacheMngt();
  if (!cache) return;
  KRVListValKRVBaseUnknown_var cached;
  // Nothing was cached yet, so there is no earlier state to correct and the list is stored without
  // a forced update.
  if (FAILED(cache->GetFilterTPSSetList(cached))) {
    cache->SetFilterTPSSetList(sets);
    return;
  }
  // The comparison goes position by position, so the same sets in another order count as a change:
  // cached A, B against listed B, A differs at i = 1.
  bool same = cached.Size() == sets.Size();
  for (int i = 1; same && i <= sets.Size(); ++i) same = KRVComCmp(cached[i].get(), sets[i].get());
  if (same) return;
  cache->SetFilterTPSSetList(sets);
  if (KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager())
    manager->ForceUpdate();
}

// Turns the selection into the feature list of the next filter. A surface is replaced by the
// features behind it, and other elements are taken as they are.
void KRVTPSCmdFilter::OnCSOChange() {
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  KRVCSO* cso = editor ? editor->GetCSO() : nullptr;
  // An emptied selection returns before _Features is cleared, so the features picked last stay
  // available to the dialog.
  if (!_pDialog || !cso || cso->GetSize() == 0) return;
  _Features.RemoveAll();
  KRVITPSFeaturesBehindSurface* rawFeatures = nullptr;
  // The service is asked for at the first surface and at most once in a call, even when that
  // request fails.
  bool asked = false;
  KRVVar<KRVITPSFeaturesBehindSurface> features;
  for (int i = 1; i <= cso->GetSize(); ++i) {
    KRVPathElement_var path(cso->GetElement(i));
    // The selection counts from 1 but a path counts from 0: in a path of three elements the leaf
    // is at index 2 and its father at index 1.
    KRVBaseUnknown* leaf = path && path->GetSize() > 0 ? (*path)[path->GetSize() - 1] : nullptr;
    if (!leaf) continue;
    const bool modelSurface = leaf->IsAKindOf("KRVModelSurface");
    if (!modelSurface && !leaf->IsAKindOf("KRVSolFsur")) {
      _Features.Append(KRVDfuModelList::ToBase(leaf));
      continue;
    }
    if (!asked) {
      asked = true;
      if (FAILED(
              KRVTPSInstantiateComponentBase(KRVTPSFeaturesBehindSurfaceComponent, &rawFeatures)))
        rawFeatures = nullptr;
      features = KRVVar<KRVITPSFeaturesBehindSurface>::Adopt(rawFeatures);
    }
    // Without the service, surfaces are passed over while the other selected elements still count.
    if (!features) continue;
    KRVListValKRVBaseUnknown_var behind;
    if (modelSurface && leaf->GetImpl()) {
      KRVBaseUnknown* father = path->GetSize() > 1 ? (*path)[path->GetSize() - 2] : nullptr;
      features->GetFeaturesOfModelSurface(leaf, father, behind);
    } else {
      features->GetFeaturesOfSurface(leaf, behind);
    }
    for (const KRVBaseUnknown_var& feature : behind)
      if (feature) _Features.Append(KRVDfuModelList::ToBase(feature.get()));
  }
  _pDialog->SelectChoice(ChoiceFeat);
}

void KRVTPSCmdFilter::OnTolUpdate() {
  if (!_pDialog) return;
  // The name lists are rebuilt before the refresh, so that the dialog is redrawn with the new
  // names.
  _pDialog->BuildNameLists();
  _pDialog->Refresh();
}

// Returns 1 when the current chain changed and 0 otherwise; Apply relies on this to decide whether
// to announce a change.
int KRVTPSCmdFilter::AddFilterFromDialog() {
  KRVRawCollPV* chain = KRVTPSFilter::LISTE_DE_FILTRES_COURANT;
  if (!_pDialog || !chain) return 0;
  const KRVTPSFilterChoice choice = _pDialog->GetChoice();
  // A line that names no choice (its texts are missing) builds nothing.
  if (!KRVDfuCheckBool(choice != KRVTPSWndFilter::NoChoice)) return 0;
  double value = 0.0;
  const bool valueRead = _pDialog->ReadValue(value);
  // A value filter needs a whole, finite number.
  if (choice == ChoiceValue && !KRVDfuCheckBool(valueRead)) return 0;
  const int mode = _pDialog->GetMode();
  // The constructor registers the filter at once, before it is known whether the chain will take
  // it.
  auto* filter = new KRVTPSFilter(choice, _pDialog->GetDetail(), value, _Features,
                                  _pDialog->GetGroup(), nullptr, mode);
  if (mode != FilterModeNone) {
    // The same filter twice in a row stays registered but changes nothing.
    if (chain->Size() > 0 && *filter == *static_cast<KRVTPSFilter*>((*chain)[chain->Size()]))
      return 0;
    chain->Append(filter);
    return 1;
  }
  // Without a combining mode the new filter replaces the chain: A, B becomes C, where another mode
  // would give A, B, C. The new filter is not in the chain yet, so this deletion does not touch
  // it.
  DeleteFiltersOf(*chain);
  chain->Append(filter);
  return 1;
}

void KRVTPSCmdFilter::Apply() {
  // A dialog left open across an editor switch must not write into the other editor's lists.
  if (!IsEditorCurrent() || AddFilterFromDialog() != 1) return;
  // The dialog needs no test here, because AddFilterFromDialog returns 1 only when there is one.
  _pDialog->Refresh();
  BusyCursor();
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
    auto* event = new KRVTPSFilterModifEvent;
    layout->GetCallbackManager()->DispatchCallbacks(event, nullptr);
    // The cleaner takes over the event and deletes it at the end of the transaction, so it must
    // not be deleted here as well.
    KRVCleaner::DeleteOnTransactionEnd(event);
  }
}

void KRVTPSCmdFilter::Commit() {
  // Cleared before anything can fail, so the destructor will not put the old chain back after a
  // commit.
  _RestoreOnExit = 0;
  if (!IsEditorCurrent()) return;
  KRVIMBXNameServices_var names = KRVTPSSessionServices::NameServices();
  if (!names) return;
  KRVRawCollPV* committed = nullptr;
  if (FAILED(names->GetFilterList(&committed)) || !committed) {
    // With no committed list yet, an empty one is handed to the services and then read back, so
    // the code below works on the list they hold.
    names->SetFilterList(new KRVRawCollPV);
    if (FAILED(names->GetFilterList(&committed)) || !committed) return;
  }
  // The old committed filters are deleted and replaced by copies. Sharing the pointers instead
  // would leave one chain with dead filters as soon as the other was emptied.
  DeleteFiltersOf(*committed);
  if (KRVRawCollPV* chain = KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
    AppendCopies(*chain, *committed);

  KRVFrmTransaction* transaction = KRVAfrGetCurrentTransaction();
  // An empty transaction gets an undo command of its own, which carries the dialog title and the
  // undo object that refreshes the annotations.
  if (transaction && KRVAfrIsEmptyTransaction(transaction)) {
    KRVCommandGlobalUndo* undo = GetGlobalUndo();
    KRVUndoCommand* command = KRVUndoCommand::Create(
        KRVMsgCatalog::BuildMessage("KRVTPSWndFilter", "Title"), undo, OmbUndoRedoContext());
    if (undo) undo->Release();
    if (command) {
      command->SetExclusive(false);
      command->AddTransaction(transaction);
    }
  }
}

void KRVTPSCmdFilter::RestoreCommitted() {
  RestoreCommittedChain();
  RequestDelayedDestruction();
}

void KRVTPSCmdFilter::RestoreCommittedChain() {
  // Cleared first, so that the destructor does not restore a second time after RestoreCommitted.
  _RestoreOnExit = 0;
  if (IsEditorCurrent()) {
    if (KRVIMBXNameServices_var names = KRVTPSSessionServices::NameServices()) {
      if (KRVRawCollPV* chain = KRVTPSFilter::LISTE_DE_FILTRES_COURANT) {
        // The current chain is emptied even when there is no committed list; the result is then an
        // empty chain.
        DeleteFiltersOf(*chain);
        KRVRawCollPV* committed = nullptr;
        if (SUCCEEDED(names->GetFilterList(&committed)) && committed)
          AppendCopies(*committed, *chain);
      }
      BusyCursor();
    }
  }
}

// The caller receives a reference and has to release it, as Commit does.
KRVCommandGlobalUndo* KRVTPSCmdFilter::GetGlobalUndo() {
  return KRVDfcCreate<KRVTPSCmdFilterUndo>();
}
