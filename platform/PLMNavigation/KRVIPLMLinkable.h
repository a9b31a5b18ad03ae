#pragma once

#include "KRVILinkableObject.h"

// The named component "KRVPLMLinkable": finds the PLM object of a linkable object.
class KRVIPLMLinkable : public KRVInterface<KRVIPLMLinkable> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMLinkable"}; }
  // S_OK and a new reference; S_FALSE and null when the object has no PLM object.
  virtual HRESULT GetPLMComponent(KRVILinkableObject* linkable, KRVBaseUnknown** plmObject) = 0;
};

using KRVIPLMLinkable_var = KRVVar<KRVIPLMLinkable>;
