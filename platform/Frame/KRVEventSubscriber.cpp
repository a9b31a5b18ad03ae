/*
 * Routes subscriptions to a callback manager, either one given directly or a publisher's own,
 * created the first time it is asked for. Adding and removing through a publisher resolve the
 * manager with the same getter, so an identifier goes back to the manager that issued it.
 */
#include "KRVEventSubscriber.h"

const KRVMetaObject& KRVEventSubscriber::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVEventSubscriber", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVCallbackManager* KRVEventSubscriber::GetDefaultCallbackManager() {
  if (!_pDefaultManager)
    _pDefaultManager = KRVCallbackManager_var::Adopt(new KRVCallbackManager(ClassName()));
  return _pDefaultManager.get();
}

KRVCallback KRVEventSubscriber::AddCallback(KRVEventSubscriber* publisher,
                                            const char* notificationClass,
                                            KRVSubscriberMethod method, void* clientData) {
  // A null publisher gives 0 as the identifier, while removal reports a null publisher as
  // E_INVALIDARG.
  if (!publisher) return 0;
  return publisher->GetDefaultCallbackManager()->AddCallback(this, notificationClass, method,
                                                             clientData, publisher);
}

KRVCallback KRVEventSubscriber::AddCallback(KRVCallbackManager* manager,
                                            const char* notificationClass,
                                            KRVSubscriberMethod method, void* clientData) {
  if (!manager) return 0;
  // No publisher is passed on here, unlike in the form above, so the subscription is not tied to
  // one.
  return manager->AddCallback(this, notificationClass, method, clientData);
}

HRESULT KRVEventSubscriber::RemoveCallback(KRVEventSubscriber* publisher, KRVCallback identifier) {
  if (!publisher) return E_INVALIDARG;
  return publisher->GetDefaultCallbackManager()->RemoveCallback(identifier);
}

HRESULT KRVEventSubscriber::RemoveCallback(KRVCallbackManager* manager, KRVCallback identifier) {
  if (!manager) return E_INVALIDARG;
  return manager->RemoveCallback(identifier);
}
