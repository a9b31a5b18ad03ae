#pragma once

#include "KRVVar.h"

// A light annotation set.
class KRVITPSLightSet : public KRVInterface<KRVITPSLightSet> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLightSet"}; }
  // The product the set refers to; S_FALSE and null when none.
  virtual HRESULT GetReferenceProduct(KRVBaseUnknown** product) = 0;
  // What the set is stored with (a representation reference, or an occurrence); S_FALSE and
  // null when none.
  virtual HRESULT GetOwner(KRVBaseUnknown** owner) = 0;
};

using KRVITPSLightSet_var = KRVVar<KRVITPSLightSet>;
