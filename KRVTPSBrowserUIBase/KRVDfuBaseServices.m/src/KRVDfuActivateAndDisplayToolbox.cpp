/*
 * Points a 3D viewer at an annotation view, and keeps the current state of captures in step with
 * the active view. The camera entry points all end in ApplyNewViewPoint, which gets the area to
 * look at from ComputeDisplayAreaSphere and the camera from ComputeNewViewPoint, then starts the
 * animation. Both take the view's plane from GetAssociatedMathPlane and carry it into the context
 * through the view path, whose leaf must be the view. ManageCaptureCurrentState stands apart: it
 * works on the captures of an annotation set and touches no viewer.
 */
#include "KRVDfuActivateAndDisplayToolbox.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "KRVComponentBase.h"
#include "KRVDfuAssert.h"
#include "KRVDfuModelList.h"
#include "KRVDfuPathElementToolbox.h"
#include "KRVEnvironment.h"
#include "KRVIDlrDisplayArea.h"
#include "KRVIMBXCapture.h"
#include "KRVIMBXCurrentObject.h"
#include "KRVITPSExtractionView.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVMathTransformation.h"
#include "KRVSettingRepository.h"

namespace {

constexpr int kAnimationSteps = 800;

// The viewer of `window` when it is a 3D viewer.
KRVVar<KRV3DViewer> ViewerOf(KRVFrmWindow* window) {
  return KRVVar<KRV3DViewer>(window ? window->GetViewer() : nullptr);
}

// The annotation set of the current object (MBX component 23), or null.
KRVITPSSet_var CurrentObjectSet() {
  KRVIMBXCurrentObject* rawServices = nullptr;
  // On failure the pointer is cleared before Adopt takes over its reference, so that no leftover
  // value gets released.
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXCurrentObjectComponent, &rawServices)))
    rawServices = nullptr;
  auto services = KRVIMBXCurrentObject_var::Adopt(rawServices);
  if (!KRVDfuCheckHandler(services)) return {};
  KRVBaseUnknown_var object, set;
  if (FAILED(services->GetCurrentObject(object.GetAddress())) || !object) return {};
  if (FAILED(services->GetAnnotationSet(object.get(), 1, set.GetAddress())) || !set) return {};
  return KRVITPSSet_var(set.get());
}

}  // namespace

HRESULT KRVDfuActivateAndDisplayToolbox::ReframeOnDisplayArea(KRVPathElement* viewPath,
                                                              KRVFrmWindow* window,
                                                              KRV3DViewpoint& viewpoint) {
  KRVVar<KRV3DViewer> viewer = ViewerOf(window);
  if (!viewer) return E_UNEXPECTED;
  return ApplyNewViewPoint(viewPath, viewer.get(), 1, viewpoint);
}

HRESULT KRVDfuActivateAndDisplayToolbox::SetViewerCameraFromView(KRVPathElement* viewPath,
                                                                 KRVFrmWindow* window,
                                                                 KRV3DViewpoint& viewpoint) {
  KRVVar<KRV3DViewer> viewer = ViewerOf(window);
  if (!viewer) return E_UNEXPECTED;
  return ApplyNewViewPoint(viewPath, viewer.get(), 0, viewpoint);
}

HRESULT KRVDfuActivateAndDisplayToolbox::ReframeViewpointOnDisplayArea(KRVPathElement* viewPath,
                                                                       KRV3DViewer* viewer,
                                                                       KRV3DViewpoint& viewpoint) {
  ApplyNewViewPoint(viewPath, viewer, 1, viewpoint);
  return S_OK;
}

// Works on a copy of the viewer's main viewpoint, which supplies the focus distance. The caller's
// viewpoint is purely an output, written once every step has succeeded. With reframe at 0 the
// camera turns to the view and centres on it, but is not fitted to the sphere.
HRESULT KRVDfuActivateAndDisplayToolbox::ApplyNewViewPoint(KRVPathElement* viewPath,
                                                           KRV3DViewer* viewer,
                                                           unsigned char reframe,
                                                           KRV3DViewpoint& viewpoint) {
  if (!KRVDfuCheckPointer(viewPath) || !KRVDfuCheckPointer(viewer)) return E_UNEXPECTED;
  KRVBaseUnknown_var view(viewPath->GetLeaf());
  KRV3DBoundingSphere sphere;
  // The exact code matters further down: S_OK allows framing, another success code such as S_FALSE
  // does not.
  const HRESULT rc = ComputeDisplayAreaSphere(view, *viewPath, viewer, sphere);
  if (!KRVDfuCheckBool(SUCCEEDED(rc))) return E_UNEXPECTED;

  KRV3DViewpoint working = viewer->GetMain3DViewpoint();
  if (!KRVDfuCheckBool(SUCCEEDED(ComputeNewViewPoint(view, *viewPath, sphere._Centre, working))))
    return E_UNEXPECTED;
  // An area the query only approximated is looked at, not framed.
  if (rc == S_OK && reframe) {
    const KRV3DViewerSupport& support = viewer->GetSupport();
    working.Reframe(support.GetWidth(), support.GetHeight(), support.GetPixelWidth(),
                    support.GetPixelHeight(), sphere);
  }
  viewer->AnimateViewpoint(working, kAnimationSteps);
  viewpoint = working;
  return S_OK;
}

// Gives the sphere in context coordinates: its centre is the middle of the display rectangle, its
// radius is fitted to the viewer's proportions. The success code of GetDisplayArea is passed on
// for ApplyNewViewPoint to judge.
HRESULT KRVDfuActivateAndDisplayToolbox::ComputeDisplayAreaSphere(KRVBaseUnknown_var& view,
                                                                  KRVPathElement& viewPath,
                                                                  KRV3DViewer* viewer,
                                                                  KRV3DBoundingSphere& sphere) {
  if (!KRVDfuCheckHandler(view) || !KRVDfuCheckPointer(viewer)) return E_UNEXPECTED;
  KRVIDlrDisplayArea_var displayArea(view.get());
  if (!KRVDfuCheckHandler(displayArea)) return E_UNEXPECTED;

  double rectangle[4] = {-10.0, -10.0, 10.0, 10.0};
  const HRESULT rc = displayArea->GetDisplayArea(&viewPath, 1, rectangle);
  if (!KRVDfuCheckBool(SUCCEEDED(rc))) return E_UNEXPECTED;
  const double xMin = rectangle[0], yMin = rectangle[1], xMax = rectangle[2], yMax = rectangle[3];
  // A reversed side counts as none, so that the radius is never negative.
  const float w = static_cast<float>(std::max(0.0, xMax - xMin));
  const float h = static_cast<float>(std::max(0.0, yMax - yMin));
  // One positive side is enough. The test also keeps 0 / 0 out of the ratio below; with h alone at
  // 0 the quotient is infinite and the width decides.
  if (!KRVDfuCheckBool(w > 0.0f || h > 0.0f)) return E_UNEXPECTED;

  // The rectangle's limiting side fills the screen's corresponding side.
  const KRV3DViewerSupport& support = viewer->GetSupport();
  // The radius is half of what is seen along the viewer's shorter side. In a 1000 by 500 viewer, a
  // 200 by 50 area is limited by its width (4 > 2): the radius is 200 * 500 / 2000 = 50. A 100 by
  // 100 area is limited by its height (1 < 2) and gets 100 * 0.5 = 50.
  const float W = support.GetWidth(), H = support.GetHeight();
  float radius = 0.0f;
  if (w / h > W / H)
    radius = W > H ? w * H / (2.0f * W) : w * 0.5f;
  else
    radius = H > W ? h * W / (2.0f * H) : h * 0.5f;

  KRVMathPlane plane;
  if (!KRVDfuCheckBool(SUCCEEDED(GetAssociatedMathPlane(view.get(), plane)))) return E_UNEXPECTED;
  const KRVMathTransformation axes = KRVMathTransformation::FromAxes(
      plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection(), plane.GetNormal());
  // The middle of the rectangle in the plane's own axes, as an offset to which the origin is added
  // separately. Corners (0, 0) and (40, 20) give (20, 10, 0).
  const KRVMathVector inPlane((xMin + xMax) * 0.5, (yMin + yMax) * 0.5, 0.0);
  const KRVMathPoint centre = plane.GetOrigin() + axes * inPlane;

  KRVMathTransformation toContext;
  if (!KRVDfuCheckBool(
          SUCCEEDED(KRVDfuPathElementToolbox::GetMechPartToContextTransfo(&viewPath, toContext))))
    return E_UNEXPECTED;
  sphere._Centre = KRVMathPointf(toContext * centre);
  sphere._Radius = radius;
  sphere._Second = 0.0f;
  return rc;
}

// Turns the camera to face the view and places it in front of the given centre. The viewpoint is
// both input and output: the focus distance it brings in sets how far away the camera stands.
HRESULT KRVDfuActivateAndDisplayToolbox::ComputeNewViewPoint(KRVBaseUnknown_var& view,
                                                             KRVPathElement& viewPath,
                                                             KRVMathPointf& centre,
                                                             KRV3DViewpoint& viewpoint) {
  if (!KRVDfuCheckHandler(view)) return E_UNEXPECTED;
  KRVMathTransformation toContext;
  if (!KRVDfuCheckBool(
          SUCCEEDED(KRVDfuPathElementToolbox::GetMechPartToContextTransfo(&viewPath, toContext))))
    return E_UNEXPECTED;
  KRVMathPlane plane;
  if (!KRVDfuCheckBool(SUCCEEDED(GetAssociatedMathPlane(view.get(), plane)))) return E_UNEXPECTED;
  const KRVMathPlane placed = toContext * plane;

  // The front of the view is seen along the inverse of its normal.
  const KRVMathVector normal = placed.GetNormal();
  // (Adding 0 turns a negated zero into a plain one.)
  float sight[3] = {static_cast<float>(-normal._X) + 0.0f, static_cast<float>(-normal._Y) + 0.0f,
                    static_cast<float>(-normal._Z) + 0.0f};
  const float squared = sight[0] * sight[0] + sight[1] * sight[1] + sight[2] * sight[2];
  // A zero normal has no direction, and dividing by its length would give NaN, so the sight falls
  // back to the X axis.
  if (squared == 0.0f) {
    sight[0] = 1.0f;
  } else if (squared != 1.0f) {
    const float length = std::sqrt(squared);
    for (float& s : sight) s /= length;
  }
  const KRVMathVector& second = placed.GetSecondDirection();
  const float up[3] = {static_cast<float>(second._X), static_cast<float>(second._Y),
                       static_cast<float>(second._Z)};
  const float distance = static_cast<float>(viewpoint.GetFocusDistance());
  // The eye stands back from the centre, against the sight. Normal (0, 0, 1) gives sight (0, 0,
  // -1); with centre (10, 0, 0) and distance 100 the eye is at (10, 0, 100).
  const float eye[3] = {centre.GetX() - distance * sight[0], centre.GetY() - distance * sight[1],
                        centre.GetZ() - distance * sight[2]};

  viewpoint.SetOrigin({eye[0], eye[1], eye[2]});
  viewpoint.SetSightDirection({sight[0], sight[1], sight[2]});
  viewpoint.SetUpDirection({up[0], up[1], up[2]});
  return S_OK;
}

// Finds the plane the camera should face, before any move into the context. An ordinary view gives
// its own plane. An extraction view gives that of its first associated view or, without one, a
// plane built from its contour.
HRESULT KRVDfuActivateAndDisplayToolbox::GetAssociatedMathPlane(KRVBaseUnknown* view,
                                                                KRVMathPlane& plane) {
  if (!view) return E_UNEXPECTED;
  KRVBaseUnknown_var planeView(view);
  if (KRVITPSExtractionView_var extraction(view); extraction) {
    KRVITPSList* rawAssociated = nullptr;
    if (FAILED(extraction->GetAssociatedViews(&rawAssociated))) rawAssociated = nullptr;
    auto associated = KRVVar<KRVITPSList>::Adopt(rawAssociated);
    unsigned int count = 0;
    KRVBaseUnknown_var first;
    if (associated && SUCCEEDED(associated->Count(count)) && count > 0 &&
        SUCCEEDED(associated->Item(0, first.GetAddress())) && first) {
      planeView = first;
    } else {
      // The plane through the contour's first two points, normal to the contour's plane.
      KRVList1<KRVMathPoint*> points;
      KRVMathPlane contourPlane;
      extraction->GetPoints(points);
      extraction->GetPlane(contourPlane);
      std::vector<std::unique_ptr<KRVMathPoint>> owned;
      // The raw points are this function's to delete, so the unique_ptrs take them over before
      // they are used.
      for (KRVMathPoint* point : points) owned.emplace_back(point);
      for (const std::unique_ptr<KRVMathPoint>& point : owned) KRVDfuCheckPointer(point.get());
      // Missing points are replaced one by one: a default point serves as origin, and the X axis
      // as direction when there is no second point.
      const KRVMathPoint origin = !owned.empty() && owned[0] ? *owned[0] : KRVMathPoint();
      const KRVMathVector direction =
          owned.size() > 1 && owned[1] ? *owned[1] - origin : KRVMathVector(1.0, 0.0, 0.0);
      plane.Set(origin, direction, contourPlane.GetNormal());
      return S_OK;
    }
  }
  KRVITPSView_var tpsView(planeView.get());
  if (!KRVDfuCheckHandler(tpsView)) return E_UNEXPECTED;
  KRVMathPlane* rawPlane = nullptr;
  // The plane received is owned here. It is cleared on failure so that nothing stale is deleted,
  // and copied out before the unique_ptr frees it.
  if (FAILED(tpsView->GetPlane(&rawPlane))) rawPlane = nullptr;
  std::unique_ptr<KRVMathPlane> owned(rawPlane);
  if (!KRVDfuCheckPointer(rawPlane)) return E_UNEXPECTED;
  plane = *owned;
  return S_OK;
}

// Makes the captures whose active view is the given one current, and the others not current. With
// a null view, all captures in the current object's set are unset. The KRV_VCUI_LA environment
// variable or a setting of 0 turns this off, with S_OK as the result.
HRESULT KRVDfuActivateAndDisplayToolbox::ManageCaptureCurrentState(KRVITPSView* view) {
  if (KRVGetEnv("KRV_VCUI_LA")) return S_OK;
  KRVSettingRepository* repository = KRVSettingRepository::GetRepository("KRVTPSEditor");
  if (!KRVDfuCheckPointer(repository)) return E_UNEXPECTED;
  int setting = 1;  // an absent setting keeps the default
  repository->ReadSetting("CaptureCurrentAndUnsetAtViewActivationSetting", setting);
  if (setting == 0) return S_OK;

  KRVITPSSet_var set;
  if (view) {
    KRVITPSSet* rawSet = nullptr;
    const HRESULT hr = view->GetSet(&rawSet);
    set = KRVITPSSet_var::Adopt(rawSet);
    if (!KRVDfuCheckBool(SUCCEEDED(hr)) || !KRVDfuCheckHandler(set)) return E_UNEXPECTED;
  } else {
    set = CurrentObjectSet();
    if (!set) return S_OK;
  }

  KRVITPSList* rawCaptures = nullptr;
  const HRESULT hr = set->GetCaptures(&rawCaptures);
  auto captures = KRVVar<KRVITPSList>::Adopt(rawCaptures);
  if (!KRVDfuCheckBool(SUCCEEDED(hr)) || !KRVDfuCheckHandler(captures)) return E_UNEXPECTED;

  std::vector<KRVIMBXCapture_var> current, other;
  KRVDfuModelList::ForEach(captures.get(), [&](unsigned int, const KRVBaseUnknown_var& item) {
    KRVIMBXCapture_var capture(item.get());
    if (!KRVDfuCheckHandler(capture)) return true;
    KRVBaseUnknown_var active;
    const bool records = view && capture->GetActiveView(active.GetAddress()) == S_OK && active &&
                         active->IsEqual(view);
    (records ? current : other).push_back(capture);
    return true;
  });
  // When no capture records the view, the present state is left alone rather than cleared. If B
  // alone among A, B and C records it, B is made current first, then A and C are unset, each with
  // its own refresh.
  if (view && current.empty()) return S_OK;

  for (auto* group : {&current, &other})
    for (const KRVIMBXCapture_var& capture : *group) {
      capture->SetCurrent(group == &current);
      KRVITPSVisuUpdate_var visu(capture.get());
      if (KRVDfuCheckHandler(visu)) visu->Refresh();
    }
  return S_OK;
}
