#pragma once

#include "KRVMathTransformation.h"
#include "KRVPathElement.h"

// The review module's path services.
class KRV_PLATFORM_API KRVDbrPathElementToolbox {
 public:
  // Composes the placements of the path's elements from the leaf up to the root into
  // `transformation` (placement x transformation at each step); E_INVALIDARG for a null path.
  static HRESULT GetMechPartToContextTransfo(KRVPathElement* path,
                                             KRVMathTransformation& transformation);
};
