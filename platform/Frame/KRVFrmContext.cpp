/*
 * Keeps one frame context for the process and tells subscribers when its workbench or workshop
 * changes. Availability is a separate flag: hiding the context makes the getter return null but
 * keeps its state, and the static setters still act on it.
 */
#include "KRVFrmContext.h"

#include <vector>

namespace {
KRVFrmContext& Instance() {
  static KRVFrmContext context;
  return context;
}
bool g_Available = true;
}  // namespace

KRVFrmContext* KRVFrmContext::GetContext() {
  return g_Available ? &Instance() : nullptr;
}

int KRVFrmContext::AddCallback(std::function<void()> callback) {
  int identifier = _NextCallback++;
  _Callbacks.emplace(identifier, std::move(callback));
  return identifier;
}

void KRVFrmContext::RemoveCallback(int identifier) {
  _Callbacks.erase(identifier);
}

void KRVFrmContext::Notify() {
  // A callback may unsubscribe: walk a copy of the identifiers.
  std::vector<int> identifiers;
  for (const auto& [identifier, callback] : _Callbacks) identifiers.push_back(identifier);
  // Each identifier is looked up again before the call: if callback 1 removes callback 2, that one
  // is skipped. Callbacks added during the walk wait for the next change.
  for (int identifier : identifiers)
    if (auto it = _Callbacks.find(identifier); it != _Callbacks.end()) it->second();
}

void KRVFrmContext::SetWorkbench(const KRVString& name) {
  KRVFrmContext& context = Instance();
  context._PreviousWorkbench = context._Workbench;
  context._Workbench = name;
  context._PreviousWorkshop = context._Workshop;
  context.Notify();
}

void KRVFrmContext::SetWorkshop(const KRVString& name) {
  KRVFrmContext& context = Instance();
  context._PreviousWorkshop = context._Workshop;
  context._Workshop = name;
  context._PreviousWorkbench = context._Workbench;
  context.Notify();
}

void KRVFrmContext::SetAvailable(bool available) {
  g_Available = available;
}

void KRVFrmContext::BeginTransaction() {
  ++Instance()._Transaction;
}

void KRVFrmContext::EndTransaction() {
  // An end without a matching begin leaves the depth at 0.
  if (Instance()._Transaction > 0) --Instance()._Transaction;
}

void KRVFrmContext::Reset() {
  // Numbering restarts at 1 too, so identifiers from before the reset must not be used afterwards.
  Instance() = KRVFrmContext();
  g_Available = true;
}
