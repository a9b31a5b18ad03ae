#pragma once

#include "KRVVar.h"

// An attribute of the annotation application (not an annotation of its own). Answering this
// interface is what tells the kind.
class KRVITPSAttribute : public KRVInterface<KRVITPSAttribute> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSAttribute"}; }
};

using KRVITPSAttribute_var = KRVVar<KRVITPSAttribute>;
