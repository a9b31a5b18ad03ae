#pragma once

#include "KRVBaseUnknown.h"

// The host's identity comparison: true when both point to the same object (the same
// implementation), whatever interfaces they are seen through; false when either is null.
inline bool KRVComCmp(KRVBaseUnknown* first, KRVBaseUnknown* second) {
  return first && second && first->GetImpl() == second->GetImpl();
}
