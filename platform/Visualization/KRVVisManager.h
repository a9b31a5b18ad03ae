#pragma once

#include "KRV3DViewpoint.h"
#include "KRVPathElement.h"
#include "KRVRepPath.h"

// The host's visualization manager: it knows which representation draws which object.
//
// In the stand-in a model object is drawn by a representation when it has the value "RepId"
// (its identifier); an element without it has no representation (a null entry).
class KRV_PLATFORM_API KRVVisManager {
 public:
  // The manager, or null when the host runs without one.
  static KRVVisManager* GetVisManager();
  // Stand-in control.
  static void SetAvailable(bool available);

  // Appends to `repPath` the representations of the elements of `path`, from the top, as
  // drawn in `viewpoint`. Journaled ("GenerateRepPath", leaf name, the three options).
  // E_FAIL for an empty path, a null viewpoint, or a leaf told to fail "GenerateRepPath".
  HRESULT GenerateRepPathFromPathElement(KRVPathElement& path, const KRV3DViewpoint* viewpoint,
                                         KRVRepPath& repPath, int interactiveContext,
                                         int generativeAttribute, int option);
};
