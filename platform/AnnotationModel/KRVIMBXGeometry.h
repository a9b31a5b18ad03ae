#pragma once

#include "KRVVar.h"

// A constructed geometry of an annotation set. Answering this interface is what tells the kind.
class KRVIMBXGeometry : public KRVInterface<KRVIMBXGeometry> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXGeometry"}; }
};

using KRVIMBXGeometry_var = KRVVar<KRVIMBXGeometry>;
