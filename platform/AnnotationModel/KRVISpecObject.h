#pragma once

#include "KRVVar.h"

// A specification object of the model; answering the interface is what tells the kind.
class KRVISpecObject : public KRVInterface<KRVISpecObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVISpecObject"}; }
};

using KRVISpecObject_var = KRVVar<KRVISpecObject>;
