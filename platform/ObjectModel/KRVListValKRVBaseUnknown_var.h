#pragma once

#include "KRVList.h"
#include "KRVVar.h"

// A 1-based list of handles.
using KRVListValKRVBaseUnknown_var = KRVList1<KRVBaseUnknown_var>;
// A 1-based list of raw pointers; whoever fills it decides who releases them.
using KRVListPtrKRVBaseUnknown = KRVList1<KRVBaseUnknown*>;
