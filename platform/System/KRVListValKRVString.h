#pragma once

#include "KRVList.h"
#include "KRVString.h"

// A 1-based list of narrow strings.
using KRVListValKRVString = KRVList1<KRVString>;
