#pragma once

#include "KRVHSO.h"
#include "KRVITPSList.h"
#include "KRVPathElement.h"

// The annotation UI services (TPS component 60).
class KRVITPSUIServices : public KRVInterface<KRVITPSUIServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSUIServices"}; }
  // The annotation sets of the session, in the order they were loaded. `option` 0 lists them
  // all.
  virtual HRESULT ListSets(KRVITPSList** sets, int option) = 0;
  // A new representation path for `path`, through which the path's object is highlighted;
  // `highlightable` tells whether it can be. E_FAIL and null when the object has no
  // representation.
  virtual HRESULT GetRepresentationPath(KRVPathElement* path, KRVPathElement** representation,
                                        bool& highlightable) = 0;
  // Adds a representation path to `hso` without notification (mode 1; `option` is the host's,
  // 0).
  virtual HRESULT AddRepresentationPathToHSO(KRVPathElement* representation, KRVHSO* hso, int mode,
                                             int option) = 0;
  // Switches the display of an annotation set on (`display` true) or off; `withContent` and
  // `option` are the host's (true and 0 from the light-set commands).
  virtual HRESULT SetSetDisplay(KRVBaseUnknown* set, bool display, bool withContent,
                                int option) = 0;
  // Redisplays an annotation set; `full` also rebuilds what it shows.
  virtual HRESULT RefreshSetDisplay(KRVBaseUnknown* set, bool full) = 0;
};

using KRVITPSUIServices_var = KRVVar<KRVITPSUIServices>;
