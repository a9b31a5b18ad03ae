#pragma once

#include "KRV3DRep.h"

// The representation of a displayed object.
class KRVIRepresentation : public KRVInterface<KRVIRepresentation> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIRepresentation"}; }
  // A new reference; E_FAIL and null when the object is not represented.
  virtual HRESULT GetRep(KRV3DRep** rep) = 0;
};

using KRVIRepresentation_var = KRVVar<KRVIRepresentation>;
