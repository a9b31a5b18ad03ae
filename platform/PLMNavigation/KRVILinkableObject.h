#pragma once

#include "KRVVar.h"

// An object that a PLM object can be found for (through the "KRVPLMLinkable" component), held
// in a document.
class KRVILinkableObject : public KRVInterface<KRVILinkableObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVILinkableObject"}; }
  // The document that holds the object: S_OK and a new reference, S_FALSE and null when none.
  virtual HRESULT GetDocument(KRVBaseUnknown** document) = 0;
};

using KRVILinkableObject_var = KRVVar<KRVILinkableObject>;
