#pragma once

#include "KRVMBXSetCacheMngt.h"

// The singleton of the set visualization states of the annotation application.
class KRV_PLATFORM_API KRVMBXSetVisuStateMngtSingl {
 public:
  // The set cache; borrowed, it lives as long as the process.
  static KRVMBXSetCacheMngt* GetSetCacheMngt();
  // Stand-in reset: the cache holds nothing.
  static void Reset();
};
