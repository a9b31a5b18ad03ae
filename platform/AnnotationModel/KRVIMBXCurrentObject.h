#pragma once

#include "KRVVar.h"

// MBX component 23: the object the annotation application works on, and its annotation set.
class KRVIMBXCurrentObject : public KRVInterface<KRVIMBXCurrentObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXCurrentObject"}; }
  // A new reference, or S_FALSE and null when there is none.
  virtual HRESULT GetCurrentObject(KRVBaseUnknown** object) = 0;
  // The annotation set of `object` (option 1: the set that holds it, else the one it is); a new
  // reference, or S_FALSE and null.
  virtual HRESULT GetAnnotationSet(KRVBaseUnknown* object, int option, KRVBaseUnknown** set) = 0;
};

using KRVIMBXCurrentObject_var = KRVVar<KRVIMBXCurrentObject>;
