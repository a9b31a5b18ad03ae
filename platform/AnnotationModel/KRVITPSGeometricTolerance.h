#pragma once

#include "KRVVar.h"

// A geometric tolerance, whose zone can carry a perpendicular direction, non-uniform
// boundaries and an orientation line. Answering this interface is what tells the kind.
class KRVITPSGeometricTolerance : public KRVInterface<KRVITPSGeometricTolerance> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSGeometricTolerance"}; }
};

using KRVITPSGeometricTolerance_var = KRVVar<KRVITPSGeometricTolerance>;
