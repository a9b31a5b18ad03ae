#pragma once

#include "KRVVar.h"

// An object of the displayed structure that knows the object above it.
class KRVIImmObjectNavigate : public KRVInterface<KRVIImmObjectNavigate> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIImmObjectNavigate"}; }
  // The parent as a new reference; S_FALSE and null at the root.
  virtual HRESULT GetParent(KRVBaseUnknown** parent) = 0;
};

using KRVIImmObjectNavigate_var = KRVVar<KRVIImmObjectNavigate>;
