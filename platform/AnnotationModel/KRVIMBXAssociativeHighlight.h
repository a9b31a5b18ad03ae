#pragma once

#include "KRVPathElement.h"
#include "KRVSO.h"

// The associative highlight of the annotation application (the component
// "KRVTerMBXBiDiHighlight"): the objects associated with a selected path.
class KRVIMBXAssociativeHighlight : public KRVInterface<KRVIMBXAssociativeHighlight> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXAssociativeHighlight"}; }
  // A new object set of what is associated with `path` (empty when nothing is).
  virtual HRESULT GetAssociatedObjects(KRVPathElement* path, KRVSO** objects) = 0;
};

using KRVIMBXAssociativeHighlight_var = KRVVar<KRVIMBXAssociativeHighlight>;
