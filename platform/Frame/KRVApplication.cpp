/*
 * Runs time-outs on a simulated clock held by a single application object. AddTimeOut queues them
 * and Advance repeatedly picks the earliest one ready, moves the clock to it and calls it.
 * Availability only decides what MainApplication returns; the static controls reach the object
 * regardless.
 */
#include "KRVApplication.h"

#include <algorithm>
#include <string>

#include "KRVJournal.h"

namespace {
KRVApplication& Instance() {
  static KRVApplication application;
  return application;
}
bool g_Available = true;
}  // namespace

KRVApplication* KRVApplication::MainApplication() {
  return g_Available ? &Instance() : nullptr;
}

void KRVApplication::AddTimeOut(int delay, KRVBaseUnknown* command, KRVBaseUnknown* client,
                                KRVTimeOutCallback callback, void* data) {
  KRVJournal::Record("AddTimeOut", "Application", std::to_string(delay));
  // A negative delay falls due at once but is stored as given, so RemoveTimeOut must be passed
  // that same value.
  _Pending.push_back({_Now + std::max(0, delay), _NextSequence++, delay, command, _Now,
                      client != nullptr, KRVBaseUnknown_WR(client), callback, data});
}

void KRVApplication::RemoveTimeOut(int delay, KRVBaseUnknown* command) {
  KRVJournal::Record("RemoveTimeOut", "Application", std::to_string(delay));
  std::erase_if(_Pending, [&](const TimeOut& t) {
    return t._Delay == delay && t._pCommand == static_cast<const void*>(command);
  });
}

long long KRVApplication::Now() {
  return Instance()._Now;
}

void KRVApplication::Advance(long long milliseconds) {
  KRVApplication& app = Instance();
  const long long end = app._Now + std::max(0LL, milliseconds);
  // Sequence numbers from here on mark time-outs registered during this advance.
  const long long firstNew = app._NextSequence;
  // Due within this advance; registered during it only when it falls due after its registration.
  auto ready = [&](const TimeOut& t) {
    // If a callback at 120 registers delays 10 and 0, the first is due at 130 and can still fire;
    // the second, due at 120, waits.
    return t._Due <= end && (t._Sequence < firstNew || t._Due > t._Registered);
  };
  // Searches afresh each turn, since a callback may have changed the list.
  for (;;) {
    auto next = app._Pending.end();
    for (auto it = app._Pending.begin(); it != app._Pending.end(); ++it)
      if (ready(*it) && (next == app._Pending.end() || it->_Due < next->_Due ||
                         (it->_Due == next->_Due && it->_Sequence < next->_Sequence)))
        next = it;
    if (next == app._Pending.end()) break;
    // Take it out before it runs: the callback may add or remove time-outs.
    TimeOut due = std::move(*next);
    app._Pending.erase(next);
    // Set before the call, so that time-outs the callback registers count from this due time.
    app._Now = due._Due;
    // The counted reference keeps the client alive throughout its callback.
    KRVBaseUnknown_var client = due._Client.Lock();
    // A client that died drops the time-out, while one registered without a client still fires
    // with null.
    if ((due._HasClient && !client) || !due._Callback) continue;
    KRVJournal::Record("TimeOut", "Application", std::to_string(due._Delay));
    due._Callback(client.get(), due._pData);
  }
  app._Now = end;
}

int KRVApplication::PendingTimeOuts() {
  return static_cast<int>(Instance()._Pending.size());
}

void KRVApplication::SetAvailable(bool available) {
  g_Available = available;
}

void KRVApplication::Reset() {
  Instance()._Pending.clear();
  Instance()._Now = 0;
  g_Available = true;
}
