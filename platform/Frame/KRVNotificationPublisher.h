#pragma once

#include <string>
#include <vector>

#include "KRVBaseUnknown_WR.h"
#include "KRVNotification.h"

// Called when a subscribed notification is sent: the client and the data it subscribed with,
// the notification's name, the notification itself and the subscription's identifier.
using KRVNotificationCallback = void (*)(KRVBaseUnknown* client, const char* name,
                                         KRVNotification* notification, void* data, int id);

// The notifications an object sends, by name. AddCallback answers an identifier (never 0, unique
// in the process) that RemoveCallback takes. The publisher keeps only a weak reference on the
// client: a subscription whose client died is dropped without being called.
//
// Journal: "AddCallback" and "RemoveCallback" (publisher, notification name), "Notify"
// (publisher, notification name and the number of callbacks called).
class KRV_PLATFORM_API KRVNotificationPublisher {
 public:
  explicit KRVNotificationPublisher(std::string name) : _Name(std::move(name)) {}
  KRVNotificationPublisher(const KRVNotificationPublisher&) = delete;
  KRVNotificationPublisher& operator=(const KRVNotificationPublisher&) = delete;

  // 0, and no subscription, without a name, a client or a callback.
  int AddCallback(const char* name, KRVBaseUnknown* client, KRVNotificationCallback callback,
                  void* data = nullptr);
  // False when no subscription of this publisher has that identifier.
  bool RemoveCallback(int id);
  // Removes every subscription of the live `client` to `name`; answers how many.
  int RemoveCallbacks(KRVBaseUnknown* client, const char* name);
  // Calls the subscribers of `name` in subscription order. A subscription removed by an earlier
  // callback of the same dispatch is not called; one added meanwhile waits for the next.
  void Dispatch(const char* name, KRVNotification* notification);
  // Subscriptions to `name`, for tests and reports.
  int CountOf(const char* name) const;
  // Drops every subscription (a reset of the object that publishes).
  void Clear() { _Subscriptions.clear(); }

 private:
  struct Subscription {
    int _Id;
    std::string _Name;
    KRVBaseUnknown_WR _Client;
    KRVNotificationCallback _Callback;
    void* _pData;
  };

  std::string _Name;
  std::vector<Subscription> _Subscriptions;
};
