#pragma once

#include "KRVVar.h"

// Component 45 of the TPS family: maps a view object of a set or a capture to the object that
// stands for it (an extraction based on it, the annotation view, the owner of its clipping).
class KRVITPSViewMapping : public KRVInterface<KRVITPSViewMapping> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSViewMapping"}; }
  // A new reference, or S_FALSE and null when the view maps to nothing.
  virtual HRESULT MapView(KRVBaseUnknown* view, KRVBaseUnknown** mapped) = 0;
};

using KRVITPSViewMapping_var = KRVVar<KRVITPSViewMapping>;
