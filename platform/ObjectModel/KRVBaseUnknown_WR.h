#pragma once

#include "KRVWeakVar.h"

// The host's weak reference on any object.
using KRVBaseUnknown_WR = KRVWeakVar<KRVBaseUnknown>;
