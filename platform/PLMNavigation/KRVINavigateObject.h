#pragma once

#include "KRVListValKRVUnicodeString.h"
#include "KRVVar.h"

// The navigation side of an object: the identifiers it shows in the specification tree.
class KRVINavigateObject : public KRVInterface<KRVINavigateObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVINavigateObject"}; }
  // Appends the object's identifiers to `names`, the main one first.
  virtual HRESULT GetIdentificators(KRVListValKRVUnicodeString& names) = 0;
};

using KRVINavigateObject_var = KRVVar<KRVINavigateObject>;
