/*
 * Keeps one process-wide register of modeler event listeners and delivers commits to them. Callers
 * get the register from the provider, add listeners to it, and Commit then asks each listener for
 * its filter and passes on the accepted events. Calls are journaled before their outcome is known,
 * so a repeated registration leaves a record too.
 */
#include "KRVPLMModelerEventProvider.h"

#include <algorithm>
#include <string>

#include "KRVJournal.h"
#include "KRVPLMModelerEventFilter.h"
#include "KRVPlatformReset.h"

namespace {
KRVPLMModelerEventRegister& Instance() {
  static KRVPLMModelerEventRegister instance;
  return instance;
}
bool g_Available = true;

std::string ClassOf(KRVIPLMModelerEventListener* listener) {
  return listener ? listener->IsA() : "null";
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &KRVPLMModelerEventProvider::Reset);
}  // namespace

HRESULT KRVPLMModelerEventRegister::RegisterListener(int mode,
                                                     KRVIPLMModelerEventListener* listener) {
  if (!listener) return E_INVALIDARG;
  KRVJournal::Record("RegisterListener", ClassOf(listener), std::to_string(mode));
  // Compares object identity and ignores the mode, which is only journaled: registering one
  // listener with modes 0 and 1 holds it once, and the second call returns S_FALSE.
  auto it = std::find_if(_Listeners.begin(), _Listeners.end(),
                         [listener](const auto& l) { return l->IsEqual(listener); });
  if (it != _Listeners.end()) return S_FALSE;
  _Listeners.emplace_back(listener);
  return S_OK;
}

HRESULT KRVPLMModelerEventRegister::UnregisterListener(int mode,
                                                       KRVIPLMModelerEventListener* listener) {
  if (!listener) return E_INVALIDARG;
  KRVJournal::Record("UnregisterListener", ClassOf(listener), std::to_string(mode));
  auto it = std::find_if(_Listeners.begin(), _Listeners.end(),
                         [listener](const auto& l) { return l->IsEqual(listener); });
  if (it == _Listeners.end()) return S_FALSE;
  _Listeners.erase(it);
  return S_OK;
}

void KRVPLMModelerEventRegister::Commit(const std::vector<KRVPLMModelerEvent_var>& events) {
  KRVJournal::Record("PLMCommit", "PLM", std::to_string(events.size()));
  // A listener may unregister while it processes: walk a copy.
  const std::vector<KRVIPLMModelerEventListener_var> listeners = _Listeners;
  // The copy holds its own references, so a listener unregistered by an earlier one is still
  // called in this commit, and one registered meanwhile waits for the next.
  for (const KRVIPLMModelerEventListener_var& listener : listeners) {
    KRVPLMModelerEventFilter* filter = listener->GetEventFilter();
    if (!filter) continue;
    // A fresh list for each listener, holding raw pointers: the events stay owned by the caller's
    // vector and are valid only during the call.
    KRVRawCollPV passed;
    for (const KRVPLMModelerEvent_var& event : events)
      if (event && filter->Accepts(*event)) passed.Append(event.get());
    if (passed.IsEmpty()) continue;
    KRVJournal::Record("ProcessEventList", ClassOf(listener.get()), std::to_string(passed.Size()));
    listener->ProcessEventList(&passed);
  }
}

KRVPLMModelerEventRegister* KRVPLMModelerEventProvider::GetEventRegister() {
  // Unavailability only hides the register; its listeners stay and are there again after
  // SetAvailable(true).
  return g_Available ? &Instance() : nullptr;
}

void KRVPLMModelerEventProvider::SetAvailable(bool available) {
  g_Available = available;
}

void KRVPLMModelerEventProvider::Reset() {
  Instance().Clear();
  g_Available = true;
}
