#pragma once

#include <vector>

#include "KRVBaseUnknown_WR.h"
#include "KRVExport.h"

// Called when a time-out fires, with the client and the data it was registered with.
using KRVTimeOutCallback = void (*)(KRVBaseUnknown* client, void* data);

// The host application and its loop. The stand-in loop runs on a clock of its own that only
// moves when told to (Advance), so time-outs fire at known moments.
//
// A time-out is keyed by its delay and its command: RemoveTimeOut(delay, command) cancels every
// pending time-out registered with that pair. The application keeps only a weak reference on the
// client: a time-out whose client died is dropped without firing.
class KRV_PLATFORM_API KRVApplication {
 public:
  // The main application; null when the host runs without one.
  static KRVApplication* MainApplication();

  void AddTimeOut(int delay, KRVBaseUnknown* command, KRVBaseUnknown* client,
                  KRVTimeOutCallback callback, void* data = nullptr);
  void RemoveTimeOut(int delay, KRVBaseUnknown* command);

  // Stand-in control.
  // Milliseconds since the last Reset.
  static long long Now();
  // Moves the clock forward by `milliseconds`, firing every time-out that falls due, in the
  // order of their due times (registration order for equal times). A time-out that a callback
  // registers fires in the same advance when it falls due within it and after the moment it was
  // registered at; one of delay 0 waits for the next advance, so a callback that registers itself
  // again cannot hold the loop.
  static void Advance(long long milliseconds);
  static int PendingTimeOuts();
  static void SetAvailable(bool available);
  // Clock at 0, no pending time-out, application available.
  static void Reset();

 private:
  struct TimeOut {
    long long _Due;
    long long _Sequence;
    int _Delay;
    const void* _pCommand;  // identity only
    long long _Registered;  // the clock when it was registered
    bool _HasClient;
    KRVBaseUnknown_WR _Client;
    KRVTimeOutCallback _Callback;
    void* _pData;
  };

  long long _Now = 0;
  long long _NextSequence = 0;
  std::vector<TimeOut> _Pending;
};
