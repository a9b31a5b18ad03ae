#pragma once

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// The alias of an object: the name the designer gave it.
class KRVIAlias : public KRVInterface<KRVIAlias> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIAlias"}; }
  // E_FAIL and `alias` unchanged when the object has none.
  virtual HRESULT GetAlias(KRVUnicodeString& alias) = 0;
};

using KRVIAlias_var = KRVVar<KRVIAlias>;
