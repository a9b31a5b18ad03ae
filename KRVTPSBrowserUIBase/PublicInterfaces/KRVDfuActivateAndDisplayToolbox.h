#pragma once

#include "KRV3DBoundingSphere.h"
#include "KRV3DViewer.h"
#include "KRV3DViewpoint.h"
#include "KRVFrmWindow.h"
#include "KRVITPSView.h"
#include "KRVMathPlane.h"
#include "KRVPathElement.h"
#include "KRVTPSBrowserUIBase.h"

// Turns a window's camera towards an annotation view: a sphere around the view's display area,
// the view's plane seen from the front at the distance the viewer already had, optionally
// reframed on that sphere, then animated to. Also keeps the "current" state of a set's
// captures in step with the activation of a view.
class KRV_DFC_API KRVDfuActivateAndDisplayToolbox {
 public:
  // `viewPath` ends at the view (an annotation view or an extraction view); `window` must not be
  // null. `viewpoint` receives the viewpoint animated to. E_UNEXPECTED when the window's viewer
  // is not a 3D viewer.
  static HRESULT ReframeOnDisplayArea(KRVPathElement* viewPath, KRVFrmWindow* window,
                                      KRV3DViewpoint& viewpoint);
  // The same without reframing: only the direction and the eye change.
  static HRESULT SetViewerCameraFromView(KRVPathElement* viewPath, KRVFrmWindow* window,
                                         KRV3DViewpoint& viewpoint);
  // Reframes `viewer` on the view; always S_OK.
  static HRESULT ReframeViewpointOnDisplayArea(KRVPathElement* viewPath, KRV3DViewer* viewer,
                                               KRV3DViewpoint& viewpoint);
  // Makes current the captures of the view's set that record `view` as their active view, and
  // every other capture of the set not current; nothing when none records it. `view` may be
  // null: then the set is the current object's and all its captures become not current.
  static HRESULT ManageCaptureCurrentState(KRVITPSView* view);

 private:
  static HRESULT ApplyNewViewPoint(KRVPathElement* viewPath, KRV3DViewer* viewer,
                                   unsigned char reframe, KRV3DViewpoint& viewpoint);
  // Answers the display-area query's own non-negative status, so that a caller can tell an
  // exact S_OK from an approximate area.
  static HRESULT ComputeDisplayAreaSphere(KRVBaseUnknown_var& view, KRVPathElement& viewPath,
                                          KRV3DViewer* viewer, KRV3DBoundingSphere& sphere);
  static HRESULT ComputeNewViewPoint(KRVBaseUnknown_var& view, KRVPathElement& viewPath,
                                     KRVMathPointf& centre, KRV3DViewpoint& viewpoint);
  static HRESULT GetAssociatedMathPlane(KRVBaseUnknown* view, KRVMathPlane& plane);
};
