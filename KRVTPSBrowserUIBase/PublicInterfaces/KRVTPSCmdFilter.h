#pragma once

#include "KRVEventSubscriber.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVTPSCmdBrowser.h"
#include "KRVWeakVar.h"

class KRVCSO;
class KRVCallbackManager;
class KRVCommandGlobalUndo;
class KRVTPSWndFilter;

// The filter command, "KRVTPSCmdFilter": it opens the filter dialog, feeds it with what the user
// selects (a selected face stands for the features behind it), adds the dialog's filter to the
// current chain on Apply, commits the chain on OK and restores the committed chain on Cancel, on
// the window's close and on any end without OK. It acts on the lists of its own editor only:
// while another editor is current, Apply, OK and Cancel change no list.
//
// In the light annotation mode without the light filter, the name services show their own
// filter instead, and the command opens nothing.
class KRV_DFC_API KRVTPSCmdFilter : public KRVTPSCmdBrowser {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* CommandName = "KRVTPSCmdFilter";

  KRVTPSCmdFilter();

  // What the dialog's buttons run.
  // Adds the dialog's filter to the current chain and shows the result.
  void Apply();
  // Makes the current chain the committed one; an empty interaction gets an undo step titled
  // ("KRVTPSWndFilter", "Title") that refreshes the annotations when undone or redone.
  void Commit();
  // Makes the current chain a copy of the committed one again, then ends the command.
  void RestoreCommitted();
  // Builds the dialog's filter into the current chain: 1 when the chain changed.
  int AddFilterFromDialog();

  // A new undo object whose undo and redo refresh the annotations.
  KRVCommandGlobalUndo* GetGlobalUndo() override;

  // Borrowed; null in the light mode.
  KRVTPSWndFilter* GetDialog() const { return _pDialog.get(); }
  const KRVListValKRVBaseUnknown_var& GetFeatures() const { return _Features; }

 protected:
  ~KRVTPSCmdFilter() override;

 private:
  void OnCSOChange();
  void OnTolUpdate();
  // True while the command's editor is the current one.
  bool IsEditorCurrent() const;
  // The current chain becomes a copy of the committed one; nothing else of the command changes.
  void RestoreCommittedChain();
  void SynchronizeSetCache();

  int _RestoreOnExit = 1;
  KRVVar<KRVTPSWndFilter> _pDialog;
  KRVListValKRVBaseUnknown_var _Features;
  long _TolUpdateCB = 0;
  int _CSOChangeCB = 0;
  unsigned char _lightMode = 0;
  unsigned char _lightFilterAllowed = 0;
  // Where the subscriptions were made, so that they are removed there.
  KRVWeakVar<KRVCSO> _pCSO;
  KRVWeakVar<KRVCallbackManager> _pTolUpdateManager;
  // What listens to the changes of the annotation lists for the command.
  KRVEventSubscriber* _pTolSubscriber = nullptr;
  friend class KRVTPSCmdFilterListener;
};
