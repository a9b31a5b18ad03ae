#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVListValKRVUnicodeString.h"
#include "KRVVar.h"

// The navigation side of an object: the identifiers it shows in the specification tree.
class KRVINavigateObject : public KRVInterface<KRVINavigateObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVINavigateObject"}; }
  // Appends the object's identifiers to `names`, the main one first.
  virtual HRESULT GetIdentificators(KRVListValKRVUnicodeString& names) = 0;
  // Appends the object's children in the specification tree; E_NOTIMPL for an object that
  // does not navigate to its children.
  virtual HRESULT GetChildren(KRVListValKRVBaseUnknown_var& children) {
    (void)children;
    return E_NOTIMPL;
  }
};

using KRVINavigateObject_var = KRVVar<KRVINavigateObject>;
