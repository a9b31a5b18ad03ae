#pragma once

#include "KRVInterfaceId.h"
#include "KRVListValKRVBaseUnknown_var.h"

// Named attributes of a specification object. An attribute is reached through its key.
class KRVISpecAttrAccess : public KRVInterface<KRVISpecAttrAccess> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVISpecAttrAccess"}; }
  // The key of the attribute `name`; S_FALSE and null when the object has no such attribute.
  virtual HRESULT GetAttrKey(const char* name, KRVBaseUnknown** key) = 0;
  // The first value test: 1 when the attribute is valuated, 0 when not.
  virtual int TestAttrValue(KRVBaseUnknown* key) = 0;
  // The second value test: 1 when the attribute's value is set by the user, 0 when not.
  virtual int TestAttrValueSet(KRVBaseUnknown* key) = 0;
  // The object the attribute holds; S_FALSE and null when none.
  virtual HRESULT GetAttrObject(KRVBaseUnknown* key, KRVBaseUnknown** object) = 0;
  // A new list of the attribute values that implement `iid`, in attribute order; the caller
  // deletes it.
  virtual HRESULT ListAttrValues(const KRVInterfaceId& iid,
                                 KRVListValKRVBaseUnknown_var** values) = 0;
};

using KRVISpecAttrAccess_var = KRVVar<KRVISpecAttrAccess>;
