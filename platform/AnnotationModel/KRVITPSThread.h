#pragma once

#include "KRVVar.h"

// The thread facet of a geometry; answering the interface is what tells the kind.
class KRVITPSThread : public KRVInterface<KRVITPSThread> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSThread"}; }
};

using KRVITPSThread_var = KRVVar<KRVITPSThread>;
