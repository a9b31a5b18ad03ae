#pragma once

#include "KRVVar.h"

// An object that gives the path object it was reached through (the geometry's place in its
// part).
class KRVIPathAccess : public KRVInterface<KRVIPathAccess> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPathAccess"}; }
  // S_OK and a new reference; S_FALSE and null when the object has none.
  virtual HRESULT GetPathObject(KRVBaseUnknown** pathObject) = 0;
};

using KRVIPathAccess_var = KRVVar<KRVIPathAccess>;
