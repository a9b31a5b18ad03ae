#pragma once

#include "KRVPathElement.h"

// Builds the path of an object.
class KRVIBuildPath : public KRVInterface<KRVIBuildPath> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIBuildPath"}; }
  // The object's path within `context` (the path of a selection); from the root of its
  // structure when `context` is null. E_FAIL and null when the object is not below it.
  virtual HRESULT BuildPath(KRVPathElement* context, KRVPathElement** path) = 0;
};

using KRVIBuildPath_var = KRVVar<KRVIBuildPath>;
