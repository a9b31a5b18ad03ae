#pragma once

#include <vector>

#include "KRVIPLMModelerEventListener.h"
#include "KRVPLMModelerEvent.h"

// The register of modeler event listeners: after each PLM commit it hands every registered
// listener the events of the commit its filter accepts, in order (a listener without a filter,
// or to which no event passes, is not called).
//
// Journal: "RegisterListener" and "UnregisterListener" (listener class, mode),
// "PLMCommit" (the number of events), "ProcessEventList" (listener class, the number of events).
class KRV_PLATFORM_API KRVPLMModelerEventRegister {
 public:
  // S_OK; S_FALSE when registered already. The register holds a reference on the listener.
  HRESULT RegisterListener(int mode, KRVIPLMModelerEventListener* listener);
  // S_OK; S_FALSE when it was not registered.
  HRESULT UnregisterListener(int mode, KRVIPLMModelerEventListener* listener);

  // Stand-in control: the user commits these events.
  void Commit(const std::vector<KRVPLMModelerEvent_var>& events);
  // Stand-in read-back: the registered listeners, in registration order.
  const std::vector<KRVIPLMModelerEventListener_var>& GetListeners() const { return _Listeners; }
  void Clear() { _Listeners.clear(); }

 private:
  std::vector<KRVIPLMModelerEventListener_var> _Listeners;
};

class KRV_PLATFORM_API KRVPLMModelerEventProvider {
 public:
  // The register, or null when the host has none; borrowed.
  static KRVPLMModelerEventRegister* GetEventRegister();
  // Stand-in control. Reset empties the register and makes it available.
  static void SetAvailable(bool available);
  static void Reset();
};
