/*
 * Keeps a list of named subscriptions and calls the matching ones when a notification is
 * dispatched. Adding appends, so list order is subscription order; the identifier handed out is
 * the key by which removal and dispatch find an entry again. Clients are held weakly, and a dead
 * one is dropped only when a dispatch reaches its entry.
 */
#include "KRVNotificationPublisher.h"

#include <algorithm>

#include "KRVJournal.h"

namespace {
// Shared by all publishers of the process; starts at 1 because 0 is AddCallback's refusal.
int g_NextId = 1;
}

int KRVNotificationPublisher::AddCallback(const char* name, KRVBaseUnknown* client,
                                          KRVNotificationCallback callback, void* data) {
  if (!name || !client || !callback) return 0;
  int id = g_NextId++;
  _Subscriptions.push_back({id, name, KRVBaseUnknown_WR(client), callback, data});
  KRVJournal::Record("AddCallback", _Name, name);
  return id;
}

bool KRVNotificationPublisher::RemoveCallback(int id) {
  auto it = std::find_if(_Subscriptions.begin(), _Subscriptions.end(),
                         [id](const Subscription& s) { return s._Id == id; });
  if (it == _Subscriptions.end()) return false;
  KRVJournal::Record("RemoveCallback", _Name, it->_Name);
  _Subscriptions.erase(it);
  return true;
}

int KRVNotificationPublisher::RemoveCallbacks(KRVBaseUnknown* client, const char* name) {
  if (!client || !name) return 0;
  const KRVBaseUnknown_WR whom(client);
  int removed = 0;
  for (auto it = _Subscriptions.begin(); it != _Subscriptions.end();) {
    if (it->_Client == whom && it->_Name == name) {
      KRVJournal::Record("RemoveCallback", _Name, it->_Name);
      it = _Subscriptions.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

void KRVNotificationPublisher::Dispatch(const char* name, KRVNotification* notification) {
  if (!name) return;
  // Identifiers, not iterators, are gathered: a callback may add or remove subscriptions and so
  // invalidate positions in the vector. With three due and the first callback removing the second,
  // two are called and 2 is journaled.
  std::vector<int> due;
  for (const Subscription& s : _Subscriptions)
    if (s._Name == name) due.push_back(s._Id);
  int called = 0;
  for (int id : due) {
    auto it = std::find_if(_Subscriptions.begin(), _Subscriptions.end(),
                           [id](const Subscription& s) { return s._Id == id; });
    if (it == _Subscriptions.end()) continue;
    // The strong reference keeps the client alive until its callback returns.
    KRVBaseUnknown_var client = it->_Client.Lock();
    if (!client) {
      _Subscriptions.erase(it);
      continue;
    }
    // Copied out: the callback may remove its own subscription.
    KRVNotificationCallback callback = it->_Callback;
    void* data = it->_pData;
    ++called;
    callback(client.get(), name, notification, data, id);
  }
  KRVJournal::Record("Notify", _Name, std::string(name) + " " + std::to_string(called));
}

int KRVNotificationPublisher::CountOf(const char* name) const {
  return static_cast<int>(std::count_if(_Subscriptions.begin(), _Subscriptions.end(),
                                        [name](const Subscription& s) { return s._Name == name; }));
}
