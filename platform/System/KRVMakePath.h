#pragma once

#include "KRVExport.h"
#include "KRVString.h"

// Joins `name` to `directory` as a path component, with the host's separator (a backslash);
// `name` alone when `directory` is empty.
KRV_PLATFORM_API KRVString KRVMakePath(const KRVString& directory, const KRVString& name);
