#pragma once

#include "KRVList.h"
#include "KRVUnicodeString.h"

// A 1-based list of texts.
using KRVListValKRVUnicodeString = KRVList1<KRVUnicodeString>;
