#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// How far below a context the annotation sets are looked for.
enum KRVTPSNavAnnotSetWorkScopeEnum : int {
  KRVTPSNavAnnotSetDirect = 0,  // the sets the context holds itself
  KRVTPSNavAnnotSetAll = 1,     // the sets of the context and of everything below it
};

// The host's navigation from a PLM context to its annotation sets (at the phase-2 UI level).
class KRV_PLATFORM_API KRVTPSAnnotSetNavToolbox {
 public:
  // Appends to `sets` the annotation sets of `root` within `scope`, in tree order (a context's
  // own sets first, then those below it). Journaled ("GetAnnotSetsFromCtx", root name,
  // "scope=<n>,setOption=<bool>"). E_INVALIDARG for a null root.
  static HRESULT GetAnnotSetsFromCtx(KRVBaseUnknown* root, KRVListValKRVBaseUnknown_var& sets,
                                     KRVTPSNavAnnotSetWorkScopeEnum scope, bool setOption);
};
