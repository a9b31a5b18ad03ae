#pragma once

#include "KRVIPLMNavOccurrence.h"

// The PLM core types a scan of a product occurrence can keep.
enum KRVPLMCoreType : int {
  KRVPLMCoreTypeProductOccurrence = 1,
  KRVPLMCoreTypeRepOccurrence = 3,
};

// A view on a product occurrence for scanning what lies below it.
class KRV_PLATFORM_API KRVPLMOccurrenceWrapper {
 public:
  explicit KRVPLMOccurrenceWrapper(KRVIPLMNavOccurrence* occurrence) : _pOccurrence(occurrence) {}

  // Appends the descendants of the core type down to `depth` levels (1: the children), depth
  // first in the order of the child lists. E_FAIL without an occurrence.
  HRESULT ScanChildren(int depth, int coreType, KRVListValKRVBaseUnknown_var& found) const;

 private:
  KRVIPLMNavOccurrence_var _pOccurrence;
};
