#pragma once

#include "KRVList.h"

// 1-based collections of raw pointers and of integers.
using KRVRawCollPV = KRVList1<void*>;
using KRVRawCollint = KRVList1<int>;
