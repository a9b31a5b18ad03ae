#pragma once

#include "KRVVar.h"

// The 3D visualization of a document.
class KRVI3DGeoVisu : public KRVInterface<KRVI3DGeoVisu> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVI3DGeoVisu"}; }
  // The representation the document is drawn with (a new reference); E_FAIL and null when it
  // has none.
  virtual HRESULT GetRep(KRVBaseUnknown** rep) = 0;
};
using KRVI3DGeoVisu_var = KRVVar<KRVI3DGeoVisu>;
