#pragma once

#include "KRVVar.h"

// An object that a PLM object can be found for (through the "KRVPLMLinkable" component).
class KRVILinkableObject : public KRVInterface<KRVILinkableObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVILinkableObject"}; }
};

using KRVILinkableObject_var = KRVVar<KRVILinkableObject>;
