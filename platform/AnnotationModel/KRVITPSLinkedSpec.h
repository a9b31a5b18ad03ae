#pragma once

#include "KRVITPS.h"

// An annotation linked to another one.
class KRVITPSLinkedSpec : public KRVInterface<KRVITPSLinkedSpec> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLinkedSpec"}; }
  // The linked annotation; S_FALSE and null when none.
  virtual HRESULT GetLinkedAnnotation(KRVITPS** annotation) = 0;
};

using KRVITPSLinkedSpec_var = KRVVar<KRVITPSLinkedSpec>;
