#pragma once

#include "KRVEventSubscriber.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVRawColl.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVTypes.h"

class KRVICamera;

// A new views manager (not the singleton), for the host's creation by name.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSViewsManager(void* argument);

// The process-wide singleton that keeps the cameras of the session's annotation sets, each
// with the annotations associated with it, and moves the current window to the camera of a
// "By view" filter whenever the filter chain changes.
class KRV_DFC_API KRVTPSViewsManager : public KRVEventSubscriber {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Creates the instance when there is none.
  static void CreateViewsManager();
  // Deletes the instance, if any.
  static void DeleteViewsManager();
  static KRVTPSViewsManager* GetViewsManager();
  // The product changed: the instance, if any, lists the cameras again.
  static void ModifProduct();

  // The cameras (their implementation objects), in order.
  KRVListValKRVBaseUnknown_var GetViewsList();
  // The annotations associated with `camera`; its second list is appended to `*others`. Empty
  // when `camera` is null or unknown.
  KRVListValKRVBaseUnknown_var GetTPSAssociated(KRVVar<KRVICamera> camera,
                                                KRVListValKRVBaseUnknown_var* others);

  KRVTPSViewsManager(const KRVTPSViewsManager&) = delete;
  KRVTPSViewsManager& operator=(const KRVTPSViewsManager&) = delete;

 protected:
  ~KRVTPSViewsManager() override;

 private:
  template <class T, class... Args>
  friend T* KRVDfcCreate(Args&&... args);
  KRVTPSViewsManager();

  void BuildFDTCameraList();
  void DeleteFDTCameraList();
  // On a filter change: the window goes to the camera named by the chain's last "By view"
  // filter.
  void UpdateCameraFilter(KRVCallbackManager* manager, KRVNotification* notification, void* data);

  // Parallel lists: position i of each belongs to the same camera.
  KRVRawCollPV _TPSLists;    // owned KRVListValKRVBaseUnknown_var*
  KRVRawCollPV _OtherLists;  // owned KRVListValKRVBaseUnknown_var*
  KRVRawCollPV _Cameras;     // KRVICamera*, one reference each
  KRVCallback _FilterModifCB = 0;
  // The layout whose callback manager holds the filter subscription.
  KRVBaseUnknown_var _pFilterLayout;

  static KRVTPSViewsManager* _pViewsManager;
};
