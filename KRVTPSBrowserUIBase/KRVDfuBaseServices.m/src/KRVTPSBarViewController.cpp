/*
 * Turns a selection in the bar into a notification that carries the selected item, and dispatches
 * it through the controller's default callback manager. The rest makes the controller available as
 * KRVIBarViewController through a tie object.
 */
#include "KRVTPSBarViewController.h"

#include "KRVCleaner.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVExtensionDictionary.h"
#include "KRVTPSTeachBubbleBarNotif.h"

const KRVMetaObject& KRVTPSBarViewController::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSBarViewController", KRVExtIBarViewController::MetaObject());
  return meta;
}

HRESULT KRVTPSBarViewController::OnSelect(KRVBaseUnknown* item) {
  // A selection of nothing is no error: no notification is sent.
  if (!item) return S_OK;
  KRVTPSTeachBubbleBarNotif* notification = KRVDfcCreate<KRVTPSTeachBubbleBarNotif>();
  if (!notification) return E_OUTOFMEMORY;
  notification->SetItem(item);
  GetDefaultCallbackManager()->DispatchCallbacks(notification, this);
  // Left to the end of the transaction, so the notification outlives the dispatch itself.
  KRVCleaner::DeleteOnTransactionEnd(notification);
  return S_OK;
}

namespace {
KRVBaseUnknown* CreateTIEKRVIBarViewControllerKRVTPSBarViewController(KRVBaseUnknown* object) {
  auto* controller = static_cast<KRVTPSBarViewController*>(object->GetImpl());
  // This reference stays when the tie is made and is given back when its creation fails.
  controller->AddRef();
  KRVBaseUnknown* tie =
      KRVDfcCreate<KRVTIEKRVIBarViewController<KRVTPSBarViewController>>(controller);
  if (!tie) controller->Release();
  return tie;
}

const KRVExtensionRegistration g_Registration(
    KRVTPSBarViewController::MetaObject(), KRVIBarViewController::Iid().Name(),
    "CreateTIEKRVIBarViewControllerKRVTPSBarViewController",
    &CreateTIEKRVIBarViewControllerKRVTPSBarViewController);
}  // namespace
