#pragma once

#include "KRVCallbackManager.h"

// The base of the host objects that subscribe to notifications and of those that publish them.
// A publisher dispatches through its default callback manager (created on first use, owned by
// the publisher); a subscriber subscribes either to a publisher (on its default manager,
// listening to that publisher only) or to a callback manager directly (the layout's, an
// editor's), listening to every publisher there.
//
// Nothing is removed for the subscriber when it dies: whoever subscribes removes its
// subscriptions, with the identifiers it was given, at the manager it subscribed on.
class KRV_PLATFORM_API KRVEventSubscriber : public KRVInterface<KRVEventSubscriber> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVEventSubscriber"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVEventSubscriber() = default;
  KRVEventSubscriber(const KRVEventSubscriber&) : KRVEventSubscriber() {}
  KRVEventSubscriber& operator=(const KRVEventSubscriber&) { return *this; }

  // This object's own manager, where it publishes; borrowed.
  KRVCallbackManager* GetDefaultCallbackManager();

  KRVCallback AddCallback(KRVEventSubscriber* publisher, const char* notificationClass,
                          KRVSubscriberMethod method, void* clientData = nullptr);
  KRVCallback AddCallback(KRVCallbackManager* manager, const char* notificationClass,
                          KRVSubscriberMethod method, void* clientData = nullptr);
  HRESULT RemoveCallback(KRVEventSubscriber* publisher, KRVCallback identifier);
  HRESULT RemoveCallback(KRVCallbackManager* manager, KRVCallback identifier);

 protected:
  ~KRVEventSubscriber() override = default;

 private:
  KRVCallbackManager_var _pDefaultManager;
};

// Turns a subscriber's own method into what the managers call.
template <class Subscriber>
KRVSubscriberMethod KRVSubscriberMethodOf(void (Subscriber::*method)(KRVCallbackManager*,
                                                                     KRVNotification*, void*)) {
  return static_cast<KRVSubscriberMethod>(method);
}
