#pragma once

#include "KRVVar.h"

// A geometry of the annotation application (such as a constructed geometry). Answering this
// interface is what tells the kind.
class KRVITPSGeometry : public KRVInterface<KRVITPSGeometry> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSGeometry"}; }
};

using KRVITPSGeometry_var = KRVVar<KRVITPSGeometry>;
