#pragma once

#include <vector>

#include "KRVEventSubscriber.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVShowAttribut.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVTypes.h"
#include "KRVUnicodeString.h"

class KRVDocument;
class KRVITPSUIServices;
class KRVNotificationPublisher;
class KRVVizViewer;

// The process-wide singleton that turns the current filter chain into visibility: it keeps the
// annotation sets, annotations and views of the session, rebuilds them when the model changes,
// and after every filter change shows exactly the annotations that survive the chain and hides
// the others. It also saves and restores the show attributes for the filter dialog's cancel.
class KRV_DFC_API KRVTPSUpdateManager : public KRVEventSubscriber {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The instance, created when there is none.
  static KRVTPSUpdateManager* CreateUpdateManager();
  static KRVTPSUpdateManager* GetUpdateManager();
  // Deletes the instance; nothing when there is none.
  static void RemoveUpdateManager();

  HRESULT ForceUpdate();
  HRESULT GetTPSList(KRVListValKRVBaseUnknown_var* list);
  HRESULT GetTolSetList(KRVListValKRVBaseUnknown_var* list);
  HRESULT GetUIServ(KRVITPSUIServices** services);
  // Saves the show attribute of every annotation, by position, for a cancel.
  HRESULT GetDataForCancel();
  // Restores what GetDataForCancel saved, position by position, as far as both lists go.
  HRESULT UpdateVisuAfterCancel();

  KRVTPSUpdateManager(const KRVTPSUpdateManager&) = delete;
  KRVTPSUpdateManager& operator=(const KRVTPSUpdateManager&) = delete;

 protected:
  ~KRVTPSUpdateManager() override;

 private:
  KRVTPSUpdateManager();

  HRESULT BuildListes();
  HRESULT ActionVisuTPS();
  HRESULT UpdateVisuAfterFilter();
  HRESULT UpdateVisuOfRelatedViews();
  HRESULT SetShowNoShow(KRVBaseUnknown_var object, KRVShowAttribut attribute);
  HRESULT SetOrderGroup(KRVBaseUnknown_var object, unsigned char useShowNoShow);
  // Sets `attribute` on the dimension visualization objects of `object`.
  HRESULT HideShowDimVisu(KRVBaseUnknown_var object, KRVShowAttribut attribute,
                          unsigned char useShowNoShow);
  // Shows `annotation` (and a datum target's related object) by the mechanism in force.
  void Show(KRVBaseUnknown* annotation, unsigned char useShowNoShow);
  void ShowOne(KRVBaseUnknown* object, unsigned char useShowNoShow);
  void Hide(KRVBaseUnknown* annotation, unsigned char useShowNoShow);
  void Warnings();
  void SubscribeToViewer(KRVVizViewer* viewer);
  void UnsubscribeFromViewer();

  // Operations no caller of the library uses yet; the tests reach them through their probe.
  // Deletes every filter of the current chain and of the committed chain (each once), empties
  // both, then shows the warning "RemoveFilter.Text".
  HRESULT DestructionFilters();
  // 1 when a filter of the current or the committed chain filters by feature or by view, else 0.
  int FilterToDeleteExistence();
  // The name the document's identifier gives; empty without a document or an identifier.
  KRVUnicodeString GetDocName(const KRVDocument* document);
  friend struct KRVTPSUpdateManagerProbe;

  // Notification callbacks.
  static void Update(KRVBaseUnknown* client, const char* name, KRVNotification* notification,
                     void* data, int id);
  static void DeleteViewer(KRVBaseUnknown* client, const char* name, KRVNotification* notification,
                           void* data, int id);
  void UpdateSurFilter(KRVCallbackManager* manager, KRVNotification* notification, void* data);
  void OnModification(KRVNotification* notification);
  void OnViewerDestroyed();

  int _ModelEventsCB = 0;
  KRVListValKRVBaseUnknown_var _TolSetList;
  KRVListValKRVBaseUnknown_var _TPSList;
  KRVListValKRVBaseUnknown_var _ViewList;
  bool _RefreshingViews = false;
  int _ViewerUpdateCB = 0, _ViewerDestroyedCB = 0;
  KRVCallback _FilterModifCB = 0;
  // The viewer subscribed to, held so that its subscriptions can be removed.
  KRVVar<KRVVizViewer> _pViewer;
  KRVBaseUnknown* _piSetServices = nullptr;
  KRVITPSUIServices* _piUIServ = nullptr;
  // The object whose model events are subscribed to, held with its publisher.
  KRVBaseUnknown_var _pModelEventsOwner;
  KRVNotificationPublisher* _pModelEventsPublisher = nullptr;
  // The layout whose callback manager holds the filter subscription.
  KRVBaseUnknown_var _pFilterLayout;
  // The show attributes saved for a cancel, one per annotation at the time of saving; -1 for
  // an annotation without visual properties (not restored).
  std::vector<int> _SavedShow;
  bool _HasSaved = false;

  static KRVTPSUpdateManager* _Cmd;
};
