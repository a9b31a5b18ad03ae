#pragma once

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// What every object of the annotation application shares: sets, views, captures,
// annotations and constructed geometries.
class KRVITPSComponent : public KRVInterface<KRVITPSComponent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSComponent"}; }
  virtual HRESULT GetName(KRVUnicodeString& name) = 0;
};

using KRVITPSComponent_var = KRVVar<KRVITPSComponent>;
