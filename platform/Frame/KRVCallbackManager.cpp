/*
 * Keeps subscriptions in the order they were made and runs the matching ones when a notification
 * is dispatched. Removal and dispatch find a subscription by its identifier rather than by
 * position, because a callback may change the list while a dispatch is under way. A subscriber is
 * recorded twice: as a weak reference that tells whether it still lives, and as a plain pointer
 * for comparison and for the call itself.
 */
#include "KRVCallbackManager.h"

#include <algorithm>

#include "KRVEventSubscriber.h"
#include "KRVJournal.h"
#include "KRVNotification.h"

namespace {
// One counter serves all managers, and it starts at 1 because AddCallback answers 0 when it
// refuses a subscription.
KRVCallback g_NextIdentifier = 1;

// Publishers are compared by what GetImpl answers, not by the pointer passed in. Null gives null,
// which an entry reads as "any publisher".
const void* Identity(KRVBaseUnknown* object) {
  return object ? object->GetImpl() : nullptr;
}
}  // namespace

const KRVMetaObject& KRVCallbackManager::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVCallbackManager", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVCallbackManager::KRVCallbackManager(const char* name) : _Name(name ? name : "") {}

KRVCallback KRVCallbackManager::AddCallback(KRVEventSubscriber* subscriber,
                                            const char* notificationClass,
                                            KRVSubscriberMethod method, void* clientData,
                                            KRVBaseUnknown* publisher) {
  if (!subscriber || !notificationClass || !method) return 0;
  KRVCallback identifier = g_NextIdentifier++;
  // Nothing looks for an equal entry first: subscribing twice with the same arguments gives two
  // identifiers and two calls per dispatch.
  _Entries.push_back({identifier, notificationClass, KRVBaseUnknown_WR(subscriber), subscriber,
                      method, clientData, Identity(publisher)});
  KRVJournal::Record("AddCallback", _Name, notificationClass);
  return identifier;
}

HRESULT KRVCallbackManager::RemoveCallback(KRVCallback identifier) {
  auto it = std::find_if(_Entries.begin(), _Entries.end(),
                         [identifier](const Entry& e) { return e._Identifier == identifier; });
  if (identifier == 0 || it == _Entries.end()) return S_FALSE;
  KRVJournal::Record("RemoveCallback", _Name, it->_NotificationClass);
  _Entries.erase(it);
  return S_OK;
}

int KRVCallbackManager::RemoveSubscriberCallbacks(KRVEventSubscriber* subscriber) {
  // RemoveCallback erases from _Entries, which would invalidate a loop running over it, so the
  // identifiers are gathered first.
  std::vector<KRVCallback> identifiers;
  for (const Entry& e : _Entries)
    // By address: a subscriber removes its subscriptions in its destructor, when its weak
    // references no longer answer.
    if (e._pSubscriber == subscriber) identifiers.push_back(e._Identifier);
  for (KRVCallback identifier : identifiers) RemoveCallback(identifier);
  return static_cast<int>(identifiers.size());
}

int KRVCallbackManager::DispatchCallbacks(KRVNotification* notification,
                                          KRVBaseUnknown* publisher) {
  if (!notification) return 0;
  // A callback may subscribe, unsubscribe or release this manager's owner.
  KRVCallbackManager_var self(this);
  KRVVar<KRVNotification> keep(notification);
  const void* from = Identity(publisher);
  // The matches are fixed before the first call. If 1, 2 and 3 match and callback 1 removes 2 and
  // adds 4, the lookup below skips 2, 4 waits for the next dispatch, and the answer is 2.
  std::vector<KRVCallback> identifiers;
  for (const Entry& e : _Entries)
    if (notification->IsAKindOf(e._NotificationClass.c_str()) &&
        (!e._pPublisher || e._pPublisher == from))
      identifiers.push_back(e._Identifier);

  int called = 0;
  for (KRVCallback identifier : identifiers) {
    auto it = std::find_if(_Entries.begin(), _Entries.end(),
                           [identifier](const Entry& e) { return e._Identifier == identifier; });
    if (it == _Entries.end()) continue;
    // Holding this reference keeps the subscriber alive through its own callback, even if the
    // callback gives up the last other one.
    KRVBaseUnknown_var alive = it->_Subscriber.Lock();
    if (!alive) {
      KRVJournal::Record("CallbackToDeadSubscriber", _Name, it->_NotificationClass);
      continue;
    }
    // Copied out before the call: a callback that subscribes or unsubscribes can move the entries
    // and leave `it` dangling.
    KRVEventSubscriber* subscriber = it->_pSubscriber;
    KRVSubscriberMethod method = it->_Method;
    void* data = it->_pClientData;
    ++called;
    (subscriber->*method)(this, notification, data);
  }
  KRVJournal::Record("DispatchCallbacks", _Name,
                     std::string(notification->ClassName()) + "," + std::to_string(called));
  return called;
}

std::vector<KRVCallbackManager::Subscription> KRVCallbackManager::Subscriptions() const {
  std::vector<Subscription> subscriptions;
  // Expired is tested before the plain pointer is used, since a dead subscriber can't be asked for
  // its class name.
  for (const Entry& e : _Entries)
    subscriptions.push_back({e._Identifier, e._NotificationClass,
                             e._Subscriber.Expired() ? "" : e._pSubscriber->ClassName(),
                             e._pPublisher != nullptr});
  return subscriptions;
}
