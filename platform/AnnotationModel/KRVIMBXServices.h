#pragma once

#include "KRVHSO.h"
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
  // Adds the application's own highlight of a feature to `hso` (mode and option are the
  // host's: 1, 0).
  virtual HRESULT HighlightFeature(KRVBaseUnknown* feature, KRVHSO* hso, int mode, int option) = 0;
  // How the tolerance zone of an annotation is bounded: whether its boundaries are not uniform
  // (or it carries an orientation line), and the zone's kind (0 for a plain zone).
  virtual HRESULT GetZoneBoundaries(KRVBaseUnknown* annotation, bool& nonUniform, int& kind) = 0;
};

using KRVIMBXServices_var = KRVVar<KRVIMBXServices>;
