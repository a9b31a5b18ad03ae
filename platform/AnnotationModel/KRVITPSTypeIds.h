#pragma once

#include "KRVGuid.h"
#include "KRVVar.h"

// The identifiers of an annotation's type and supertype, the keys of their display names and
// icons in the annotation application's catalogs.
class KRVITPSTypeIds : public KRVInterface<KRVITPSTypeIds> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSTypeIds"}; }
  virtual HRESULT GetTypeId(GUID& id) = 0;
  virtual HRESULT GetSuperTypeId(GUID& id) = 0;
};

using KRVITPSTypeIds_var = KRVVar<KRVITPSTypeIds>;
