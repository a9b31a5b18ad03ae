#pragma once

#include "KRVHSO.h"
#include "KRVPathElement.h"

// The user-interface services of the annotation application (TPS component 60): the
// representation path through which an object's path is highlighted, and its addition to a
// highlight set.
class KRVITPSUIServices : public KRVInterface<KRVITPSUIServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSUIServices"}; }
  // A new representation path for `path`; `highlightable` tells whether it can be highlighted.
  // E_FAIL and null when the path's object has no representation.
  virtual HRESULT GetRepresentationPath(KRVPathElement* path, KRVPathElement** representation,
                                        bool& highlightable) = 0;
  // Adds a representation path to `hso` without notification (mode 1; `option` is the host's,
  // 0).
  virtual HRESULT AddRepresentationPathToHSO(KRVPathElement* representation, KRVHSO* hso, int mode,
                                             int option) = 0;
};

using KRVITPSUIServices_var = KRVVar<KRVITPSUIServices>;
