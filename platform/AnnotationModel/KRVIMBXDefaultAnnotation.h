#pragma once

#include "KRVVar.h"

// An annotation created by default with its feature. Answering this interface is what tells the
// kind.
class KRVIMBXDefaultAnnotation : public KRVInterface<KRVIMBXDefaultAnnotation> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXDefaultAnnotation"}; }
};

using KRVIMBXDefaultAnnotation_var = KRVVar<KRVIMBXDefaultAnnotation>;
