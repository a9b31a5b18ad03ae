#pragma once

#include "KRVBaseUnknown_WR.h"
#include "KRVCallbackManager.h"
#include "KRVEventSubscriber.h"
#include "KRVRawColl.h"
#include "KRVTPSBrowserUIBase.h"

class KRVFrmEditor;

// What the browser commands keep for one editor: how many of them are alive in it, whether the
// last one built was a plain browser command, its subscriptions to the editor's events, and the
// filter lists moved out while the editor is inactive. Contexts live in a process-wide list
// (created on first use, deleted once empty) from the first browser command built in the editor
// until the editor is closed.
class KRV_DFC_API KRVTPSBrowserContext {
 public:
  // The context of `editor` (same object), created when `create` and there is none; null else.
  static KRVTPSBrowserContext* FindContext(KRVFrmEditor* editor, bool create);
  // The number of contexts alive.
  static int ContextCount();

  // Subscribes to the editor events on the current layout's callback manager, once.
  void Subscribe();

  KRVBaseUnknown_WR _Editor;
  bool _PlainMode = true;
  int _UseCount = 0;
  KRVEventSubscriber* _pSubscriber = nullptr;
  KRVCallback _CloseEndedCB = 0, _DeactivatedCB = 0, _ActivatedCB = 0;
  KRVRawCollPV _SavedFilters;
  KRVRawCollPV _SavedCurrentChain;
  KRVRawCollPV _SavedCommittedChain;

  void OnEditorActivated(KRVFrmEditor* editor);
  void OnEditorDeactivated(KRVFrmEditor* editor);
  // Deletes the context.
  void OnEditorCloseEnded(KRVFrmEditor* editor);

  KRVTPSBrowserContext(const KRVTPSBrowserContext&) = delete;
  KRVTPSBrowserContext& operator=(const KRVTPSBrowserContext&) = delete;

 private:
  KRVTPSBrowserContext() = default;
  ~KRVTPSBrowserContext();
  // Deletes the saved filters and empties the saved lists.
  void DropSaved();
  bool IsMine(KRVFrmEditor* editor) const;

  // The callback manager the subscriptions were made on.
  KRVWeakVar<KRVCallbackManager> _SubscribedManager;
};
