#pragma once

#include "KRVExport.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVTypes.h"

// The annotation application's cache of set visualization states: among others, the annotation
// sets the filters last worked on. Journal: "SetFilterTPSSetList" (the number of sets).
class KRV_PLATFORM_API KRVMBXSetCacheMngt {
 public:
  // E_FAIL, `sets` untouched, while no list was stored.
  HRESULT GetFilterTPSSetList(KRVListValKRVBaseUnknown_var& sets) const;
  HRESULT SetFilterTPSSetList(const KRVListValKRVBaseUnknown_var& sets);
  // Drops the stored list.
  void Clear();

 private:
  bool _HasFilterSets = false;
  KRVListValKRVBaseUnknown_var _FilterSets;
};
