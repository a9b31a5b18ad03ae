#pragma once

#include "KRVMathTransformation.h"
#include "KRVPathElement.h"
#include "KRVTPSBrowserUIBase.h"

// Re-routes a path through an annotation set, and accumulates the placement of a part in its
// product context.
class KRV_DFC_API KRVDfuPathElementToolbox {
 public:
  // The path of `object` running through the annotation set of `path`: the elements of `path`
  // down to its set, then those of the object's own path below its set. The caller owns
  // `*result`; on failure it is null.
  static HRESULT ExtractPathElementByPass(KRVBaseUnknown* object, KRVPathElement* path,
                                          KRVPathElement** result);
  // transformation = placement of each element, from the leaf up to the root, times the value
  // passed in: the result maps the leaf's coordinates into the root's.
  static HRESULT GetMechPartToContextTransfo(KRVPathElement* path,
                                             KRVMathTransformation& transformation);
};
