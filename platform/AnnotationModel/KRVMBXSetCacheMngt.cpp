/*
 * Keeps one list of annotation sets with a flag telling whether a list was stored, so a stored
 * empty list (S_OK, no sets) stays distinct from no list at all (E_FAIL).
 */
#include "KRVMBXSetCacheMngt.h"

#include <string>

#include "KRVJournal.h"

HRESULT KRVMBXSetCacheMngt::GetFilterTPSSetList(KRVListValKRVBaseUnknown_var& sets) const {
  if (!_HasFilterSets) return E_FAIL;
  sets = _FilterSets;
  return S_OK;
}

HRESULT KRVMBXSetCacheMngt::SetFilterTPSSetList(const KRVListValKRVBaseUnknown_var& sets) {
  KRVJournal::Record("SetFilterTPSSetList", "SetCache", std::to_string(sets.Size()));
  _FilterSets = sets;
  _HasFilterSets = true;
  return S_OK;
}

void KRVMBXSetCacheMngt::Clear() {
  // List and flag go together: emptying the list alone would leave GetFilterTPSSetList answering
  // S_OK with no sets.
  _FilterSets.RemoveAll();
  _HasFilterSets = false;
}
