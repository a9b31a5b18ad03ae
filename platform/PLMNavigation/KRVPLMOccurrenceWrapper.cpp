/*
 * Walks a product structure from one occurrence and gathers the descendants that offer the
 * interface matching a core type. The walk appends to the caller's list, so earlier entries stay.
 */
#include "KRVPLMOccurrenceWrapper.h"

#include "KRVIPLMNavRepOccurrence.h"

namespace {
bool IsOfType(KRVBaseUnknown* object, int coreType) {
  if (coreType == KRVPLMCoreTypeRepOccurrence)
    return static_cast<bool>(KRVIPLMNavRepOccurrence_var(object));
  if (coreType == KRVPLMCoreTypeProductOccurrence)
    return static_cast<bool>(KRVIPLMNavOccurrence_var(object));
  return false;
}

void Scan(KRVIPLMNavOccurrence* occurrence, int depth, int coreType,
          KRVListValKRVBaseUnknown_var& found) {
  KRVListValKRVBaseUnknown_var children;
  // A node whose children can't be read only ends its own branch; ScanChildren still returns S_OK.
  if (FAILED(occurrence->GetChildren(children))) return;
  for (const KRVBaseUnknown_var& child : children) {
    if (!child) continue;
    if (IsOfType(child.get(), coreType)) found.Append(child);
    KRVIPLMNavOccurrence_var below(child);
    // Depth 2 takes children, then recurses with 1 and stops after grandchildren. Starting at 0 or
    // below never meets 1, so the walk goes to the leaves.
    if (below && depth != 1) Scan(below.get(), depth - 1, coreType, found);
  }
}
}  // namespace

HRESULT KRVPLMOccurrenceWrapper::ScanChildren(int depth, int coreType,
                                              KRVListValKRVBaseUnknown_var& found) const {
  if (!_pOccurrence) return E_FAIL;
  Scan(_pOccurrence.get(), depth, coreType, found);
  return S_OK;
}
