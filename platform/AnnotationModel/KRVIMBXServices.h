#pragma once

#include "KRVIUnknownList.h"

// The annotation application's services component (MBX component 0).
class KRVIMBXServices : public KRVInterface<KRVIMBXServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXServices"}; }
  // Rewrites in place a value entered by the user as a length value and as an angular value.
  virtual HRESULT ConvertToleranceValues(double& length, double& angle) = 0;
  // Gives the TTRS services the path object a geometry was reached through, before they are
  // asked for the annotations linked to it (whose list is `linked`).
  virtual HRESULT SetTTRSPathContext(KRVBaseUnknown* ttrsServices, KRVBaseUnknown* pathObject,
                                     KRVIUnknownList** linked) = 0;
  // Refreshes the track-history tree after `capture` was displayed.
  virtual HRESULT RefreshTrackHistory(KRVBaseUnknown* capture) = 0;
};

using KRVIMBXServices_var = KRVVar<KRVIMBXServices>;
