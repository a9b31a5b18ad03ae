#pragma once

#include "KRV3DViewpoint.h"
#include "KRVVar.h"

// A camera as an object: what a capture records and what a viewer can be set to.
class KRVI3DCamera : public KRVInterface<KRVI3DCamera> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVI3DCamera"}; }
  virtual const KRV3DViewpoint& GetViewpoint() const = 0;
  virtual void SetViewpoint(const KRV3DViewpoint& viewpoint) = 0;
};

using KRVI3DCamera_var = KRVVar<KRVI3DCamera>;
