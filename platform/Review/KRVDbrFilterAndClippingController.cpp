/*
 * Sets and clears the filter and clipping a window holds, and counts removal requests per window
 * name in one process-wide map. Windows sharing a name share a count, which lasts until Reset.
 */
#include "KRVDbrFilterAndClippingController.h"

#include "KRVJournal.h"

namespace {
// Built on first use, so it is ready even for calls made during static initialization.
std::map<std::string, int>& Record() {
  static std::map<std::string, int> removals;
  return removals;
}
}  // namespace

HRESULT KRVDbrFilterAndClippingController::RemoveFilterAndClipping(KRVFrmWindow* window, int mode) {
  if (!window) return E_INVALIDARG;
  // Counts the request whatever the mode, even when nothing is applied.
  ++Record()[window->GetName()];
  KRVJournal::Record("RemoveFilterAndClipping", window->GetName(), std::to_string(mode));
  // Mode 1 takes off the filter alone and 2 the clipping alone; other values except -1 are counted
  // and journaled but remove nothing.
  if (mode == -1 || mode == 1) window->SetAppliedFilter(nullptr);
  if (mode == -1 || mode == 2) window->SetAppliedClipping(nullptr);
  return S_OK;
}

HRESULT KRVDbrFilterAndClippingController::ApplyFilterAndClipping(
    KRVBaseUnknown* filter, KRVIDriClipping* clipping, KRVFrmWindow* window,
    const KRVDbrWidgetManagerInfoFilterAndCutting& info) {
  if (!window) return E_INVALIDARG;
  auto name = [](const KRVBaseUnknown* object) -> std::string {
    return object ? object->IsA() : "-";
  };
  KRVJournal::Record("ApplyFilterAndClipping", window->GetName(),
                     name(filter) + "," + name(clipping) + "," + name(info.GetSource()) + "," +
                         (info.IsCutting() ? "1" : "0"));
  if (filter) window->SetAppliedFilter(filter);
  if (clipping) window->SetAppliedClipping(clipping);
  return S_OK;
}

KRVPathElement* KRVDbrFilterAndClippingController::GetRootPath(KRVPathElement* context) {
  if (!context || !context->GetTop()) return nullptr;
  // The caller owns the new path and must adopt or release it. A context of A/B/C gives a path
  // holding just A.
  auto* root = new KRVPathElement;
  root->AddChildElement(context->GetTop());
  return root;
}

int KRVDbrFilterAndClippingController::RemovalsOf(const std::string& windowName) {
  // Uses find because operator[] would add a zero entry that Removals would then show.
  auto it = Record().find(windowName);
  return it == Record().end() ? 0 : it->second;
}

const std::map<std::string, int>& KRVDbrFilterAndClippingController::Removals() {
  return Record();
}

void KRVDbrFilterAndClippingController::Reset() {
  Record().clear();
}
