#pragma once

#include "KRVPathElement.h"

// An object that can build its own full path: the chain from the root of the displayed
// structure down to the object.
class KRVIBuildPath : public KRVInterface<KRVIBuildPath> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIBuildPath"}; }
  // Builds the object's path within `context` (may be null): S_OK and a new path the caller
  // releases, or a failure status and null.
  virtual HRESULT BuildPath(KRVPathElement* context, KRVPathElement** path) = 0;
};

using KRVIBuildPath_var = KRVVar<KRVIBuildPath>;
