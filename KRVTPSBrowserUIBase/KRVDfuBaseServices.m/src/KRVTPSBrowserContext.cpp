/*
 * Keeps a browser context for an editor and exchanges the process-wide filter lists as editors
 * come and go. Deactivation moves the lists into the context, activation puts them back, and the
 * end of closing deletes the context. Subscribe passes the context as client data, and the
 * subscriber leads the layout's events back to it. Those events concern any editor, so each
 * handler first asks IsMine.
 */
#include "KRVTPSBrowserContext.h"

#include "KRVDfcMetaClass.h"
#include "KRVFrmEditor.h"
#include "KRVFrmEditorEvent.h"
#include "KRVFrmLayout.h"
#include "KRVIMBXNameServices.h"
#include "KRVITPSGlobalVisu.h"
#include "KRVTPSCmdBrowser.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterChain.h"
#include "KRVTPSSessionServices.h"

namespace {

// The contexts of the editors, or null when there is none.
KRVRawCollPV* g_pContexts = nullptr;

// A new list holding the entries of `entries`.
KRVRawCollPV* NewListOf(const KRVRawCollPV& entries) {
  // The caller owns the new list. Only the pointers are copied, so both lists name the same
  // filters.
  auto* list = new KRVRawCollPV;
  for (void* entry : entries) list->Append(entry);
  return list;
}

// Moves the entries of a process-wide list into `saved` and deletes the list object.
void MoveOut(KRVRawCollPV*& list, KRVRawCollPV& saved) {
  if (!list) return;
  for (void* entry : *list) saved.Append(entry);
  list->RemoveAll();
  delete list;
  // The list comes in by reference, so this clears the process-wide variable itself and leaves no
  // pointer to the deleted list.
  list = nullptr;
}

// What listens to an editor's events for its context (the client data).
class KRVTPSBrowserEditorSubscriber : public KRVEventSubscriber {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::Ordinary("KRVTPSBrowserEditorSubscriber",
                                                                KRVEventSubscriber::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  void OnActivated(KRVCallbackManager*, KRVNotification* notification, void* data) {
    if (auto* event = EventOf(notification))
      static_cast<KRVTPSBrowserContext*>(data)->OnEditorActivated(event->GetEditor());
  }
  void OnDeactivated(KRVCallbackManager*, KRVNotification* notification, void* data) {
    if (auto* event = EventOf(notification))
      static_cast<KRVTPSBrowserContext*>(data)->OnEditorDeactivated(event->GetEditor());
  }
  void OnCloseEnded(KRVCallbackManager*, KRVNotification* notification, void* data) {
    if (auto* event = EventOf(notification))
      static_cast<KRVTPSBrowserContext*>(data)->OnEditorCloseEnded(event->GetEditor());
  }

 private:
  // The class is checked by name before the cast; another notification gives null, and the
  // handlers above then do nothing.
  static KRVFrmEditorEvent* EventOf(KRVNotification* notification) {
    return notification && notification->IsAKindOf(KRVFrmEditorEvent::MetaObject().ClassName())
               ? static_cast<KRVFrmEditorEvent*>(notification)
               : nullptr;
  }
};

}  // namespace

KRVTPSBrowserContext* KRVTPSBrowserContext::FindContext(KRVFrmEditor* editor, bool create) {
  if (g_pContexts)
    for (void* entry : *g_pContexts) {
      auto* context = static_cast<KRVTPSBrowserContext*>(entry);
      if (context->IsMine(editor)) return context;
    }
  if (!create) return nullptr;
  // The new context is not told its editor here. IsMine recognizes it only by _Editor, so a later
  // search finds it once that is set.
  auto* context = new KRVTPSBrowserContext;
  if (!g_pContexts) g_pContexts = new KRVRawCollPV;
  g_pContexts->Append(context);
  return context;
}

int KRVTPSBrowserContext::ContextCount() {
  return g_pContexts ? g_pContexts->Size() : 0;
}

bool KRVTPSBrowserContext::IsMine(KRVFrmEditor* editor) const {
  // An editor that no longer exists cannot be locked and matches nothing, not even a null
  // argument.
  KRVBaseUnknown_var mine = _Editor.Lock();
  return mine && editor && mine->GetImpl() == editor->GetImpl();
}

KRVTPSBrowserContext::~KRVTPSBrowserContext() {
  DropSaved();
  if (_pSubscriber) _pSubscriber->Release();
}

void KRVTPSBrowserContext::DropSaved() {
  // Filters are deleted through _SavedFilters alone. The chains are only emptied, so a filter that
  // also stands in a chain is not deleted twice.
  for (void* entry : _SavedFilters) delete static_cast<KRVTPSFilter*>(entry);
  _SavedFilters.RemoveAll();
  _SavedCurrentChain.RemoveAll();
  _SavedCommittedChain.RemoveAll();
}

void KRVTPSBrowserContext::Subscribe() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  // An existing subscriber means the work is done. Without a manager nothing is stored, so the
  // call can be repeated later.
  if (_pSubscriber || !manager) return;
  auto* subscriber = new KRVTPSBrowserEditorSubscriber;
  _pSubscriber = subscriber;
  // Remembered because the current layout may be another one when the editor closes.
  _SubscribedManager = manager;
  using S = KRVTPSBrowserEditorSubscriber;
  _CloseEndedCB = subscriber->AddCallback(manager, KRVFrmEditor::EDITOR_CLOSE_ENDED(),
                                          KRVSubscriberMethodOf(&S::OnCloseEnded), this);
  _DeactivatedCB = subscriber->AddCallback(manager, KRVFrmEditor::EDITOR_DEACTIVATED(),
                                           KRVSubscriberMethodOf(&S::OnDeactivated), this);
  _ActivatedCB = subscriber->AddCallback(manager, KRVFrmEditor::EDITOR_ACTIVATED(),
                                         KRVSubscriberMethodOf(&S::OnActivated), this);
}

void KRVTPSBrowserContext::OnEditorActivated(KRVFrmEditor* editor) {
  if (!IsMine(editor)) return;
  KRVIMBXNameServices_var names = KRVTPSSessionServices::NameServices();
  // Left before anything is deleted, so the saved filters stay in the context.
  if (!names) return;
  KRVTPSFilter::DeleteAllFilters();
  names->SetFilterList(nullptr);
  // With filters A and B saved and B in the current chain, the full list becomes A, B and the
  // current one B, both naming the same B.
  KRVTPSFilter::LISTE_DE_FILTRES = NewListOf(_SavedFilters);
  names->SetFilterList(NewListOf(_SavedCommittedChain));
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = NewListOf(_SavedCurrentChain);
  // The filters now belong to the lists again.
  _SavedFilters.RemoveAll();
  // Emptied with RemoveAll and not through DropSaved, which would delete the filters just handed
  // back.
  _SavedCurrentChain.RemoveAll();
  _SavedCommittedChain.RemoveAll();
}

void KRVTPSBrowserContext::OnEditorDeactivated(KRVFrmEditor* editor) {
  if (!IsMine(editor)) return;
  if (KRVITPSGlobalVisu_var visu = KRVTPSSessionServices::GlobalVisu()) {
    // Outside plain mode both settings are written as 0 and the display state is reset; in plain
    // mode only the last refresh takes place.
    if (!_PlainMode) {
      KRVTPSSessionServices::WriteVisuSetting("globalvisu", 0);
      KRVTPSSessionServices::WriteVisuSetting("relatedsurfaces", 0);
      visu->SetDisplayState(0, -1);
      visu->Refresh(0, -1);
      KRVTPSCmdBrowser::InitTPSGProperties();
    }
    visu->Refresh(3, -1);
  }
  // MoveOut appends, so what is left from an earlier deactivation must go first, or old and new
  // filters would mix.
  DropSaved();
  MoveOut(KRVTPSFilter::LISTE_DE_FILTRES, _SavedFilters);
  MoveOut(KRVTPSFilter::LISTE_DE_FILTRES_COURANT, _SavedCurrentChain);
  KRVIMBXNameServices_var names;
  if (KRVRawCollPV* committed = KRVTPSFilterChain::Committed(names))
    for (void* entry : *committed) _SavedCommittedChain.Append(entry);
  // Withdrawn only after its entries have been copied above.
  if (names) names->SetFilterList(nullptr);
}

void KRVTPSBrowserContext::OnEditorCloseEnded(KRVFrmEditor* editor) {
  if (!IsMine(editor)) return;
  // If the manager is gone there is nothing left to remove the callbacks from.
  if (KRVVar<KRVCallbackManager> manager = _SubscribedManager.Lock())
    for (KRVCallback identifier : {_CloseEndedCB, _DeactivatedCB, _ActivatedCB})
      manager->RemoveCallback(identifier);
  if (_pSubscriber) _pSubscriber->Release();
  // Set to null because the destructor, reached through the delete below, releases the subscriber
  // too.
  _pSubscriber = nullptr;
  DropSaved();
  if (g_pContexts) {
    // The list counts from 1 and is walked from the end: removing entry 2 of 3 moves only entry 3,
    // which has already been looked at.
    for (int i = g_pContexts->Size(); i >= 1; --i)
      if ((*g_pContexts)[i] == this) g_pContexts->RemovePosition(i);
    if (g_pContexts->Size() == 0) {
      delete g_pContexts;
      // Null stands for "no contexts"; FindContext then makes a new list when it needs one.
      g_pContexts = nullptr;
    }
  }
  // Must stay last: no member may be touched after it, and pointers to this context are invalid
  // from here on. The context has to come from new, as in FindContext.
  delete this;
}
