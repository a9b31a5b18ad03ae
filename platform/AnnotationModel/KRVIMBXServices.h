#pragma once

#include "KRVVar.h"

// The annotation application's services component (MBX component 0).
class KRVIMBXServices : public KRVInterface<KRVIMBXServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXServices"}; }
  // Rewrites in place a value entered by the user as a length value and as an angular value.
  virtual HRESULT ConvertToleranceValues(double& length, double& angle) = 0;
};

using KRVIMBXServices_var = KRVVar<KRVIMBXServices>;
