#pragma once

#include <string>
#include <vector>

#include "KRVBaseUnknown_WR.h"

class KRVCallbackManager;
class KRVEventSubscriber;
class KRVNotification;

// A subscription identifier; 0 is never given out, so it can stand for "not subscribed".
using KRVCallback = long;
// What a subscriber runs for a notification: the manager that dispatched it, the notification
// and the client data given at subscription.
using KRVSubscriberMethod = void (KRVEventSubscriber::*)(KRVCallbackManager* manager,
                                                         KRVNotification* notification,
                                                         void* clientData);

// Dispatches notifications to subscribers by the notification's class name: a subscription to
// a class receives the notifications of that class and of every class derived from it. A
// subscription may name the publisher it listens to (null listens to every publisher).
//
// The manager holds its subscribers weakly. A subscriber that died without removing its
// subscription is not called: the dispatch journals "CallbackToDeadSubscriber" instead, so a
// test sees the stale subscription (the real host would call a deleted object there).
//
// Journal: "AddCallback" and "RemoveCallback" (manager, notification class), "DispatchCallbacks"
// (manager, notification class and the number of subscribers called).
class KRV_PLATFORM_API KRVCallbackManager : public KRVInterface<KRVCallbackManager> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVCallbackManager"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVCallbackManager(const char* name = "CallbackManager");
  const std::string& GetName() const { return _Name; }

  // Identifiers are unique in the process: one removed at another manager does nothing.
  KRVCallback AddCallback(KRVEventSubscriber* subscriber, const char* notificationClass,
                          KRVSubscriberMethod method, void* clientData = nullptr,
                          KRVBaseUnknown* publisher = nullptr);
  // S_OK when removed, S_FALSE when this manager has no such subscription.
  HRESULT RemoveCallback(KRVCallback identifier);
  // Removes every subscription of `subscriber`, also from its destructor; answers how many.
  int RemoveSubscriberCallbacks(KRVEventSubscriber* subscriber);

  // Calls, in subscription order, every live subscriber whose class name `notification` is a
  // kind of and whose publisher is `publisher` or any. Subscriptions made or removed by a
  // callback take effect for the next dispatch, except that a removed one is not called.
  // Answers the number of subscribers called.
  int DispatchCallbacks(KRVNotification* notification, KRVBaseUnknown* publisher);

  // Stand-in read-back.
  struct Subscription {
    KRVCallback _Identifier;
    std::string _NotificationClass;
    std::string _SubscriberClass;  // "" once the subscriber died
    bool _HasPublisher;
  };
  std::vector<Subscription> Subscriptions() const;
  int CallbackCount() const { return static_cast<int>(_Entries.size()); }

 private:
  struct Entry {
    KRVCallback _Identifier;
    std::string _NotificationClass;
    KRVBaseUnknown_WR _Subscriber;
    KRVEventSubscriber* _pSubscriber;  // valid only while _Subscriber is alive
    KRVSubscriberMethod _Method;
    void* _pClientData;
    const void* _pPublisher;  // identity only; null for any
  };

  std::string _Name;
  std::vector<Entry> _Entries;
};

using KRVCallbackManager_var = KRVVar<KRVCallbackManager>;
