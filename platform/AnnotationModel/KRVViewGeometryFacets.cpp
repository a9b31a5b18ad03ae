// The facets of a view's geometry that light and extraction views add: the display area a light
// view stores, and an extraction view's associated views, contour and contour plane.
#include "KRVITPSExtractionView.h"
#include "KRVITPSLightView.h"
#include "KRVStandInFacet.h"
#include "KRVStandInList.h"
#include "KRVStandInRoles.h"
#include "KRVStandInViewGeometry.h"

namespace {

// Each getter tells failure from absence: E_FAIL when Fails says so for the operation, S_FALSE
// when the view has nothing to give, S_OK once the outputs are filled.
class LightView final : public KRVStandInFacetOf<KRVITPSLightView> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSLightView
  HRESULT GetStoredDisplayArea(KRVMathPoint2D& corner, double& width, double& height) override {
    if (Fails("GetStoredDisplayArea")) return E_FAIL;
    std::optional<KRVStandInViewGeometry::StoredArea> area =
        KRVStandInViewGeometry::Stored(Owner());
    // On S_FALSE the corner, width and height keep the values the caller passed in.
    if (!area) return S_FALSE;
    corner = area->_Corner;
    width = area->_Width;
    height = area->_Height;
    return S_OK;
  }
  HRESULT GetRepresentation(KRVBaseUnknown** representation) override {
    if (!representation) return E_INVALIDARG;
    *representation = nullptr;
    if (Fails("GetRepresentation")) return E_FAIL;
    KRVBaseUnknown* held = Owner().First(KRVStandInRole::Representation);
    if (!held) return S_FALSE;
    // This extra reference is for the caller, who must release it.
    held->AddRef();
    *representation = held;
    return S_OK;
  }
};

class ExtractionView final : public KRVStandInFacetOf<KRVITPSExtractionView> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSExtractionView
  HRESULT GetAssociatedViews(KRVITPSList** views) override {
    if (!views) return E_INVALIDARG;
    *views = nullptr;
    if (Fails("GetAssociatedViews")) return E_FAIL;
    *views = KRVStandInList::Make(Owner().Related(KRVStandInRole::AssociatedViews));
    return S_OK;
  }
  HRESULT GetPoints(KRVList1<KRVMathPoint*>& points) override {
    if (Fails("GetPoints")) return E_FAIL;
    // The list is not emptied first, and each point is appended as a separate heap copy to which
    // this facet keeps no pointer. Two calls with the same list turn a three-point contour into
    // six entries.
    for (const KRVMathPoint& point : KRVStandInViewGeometry::Contour(Owner()))
      points.Append(new KRVMathPoint(point));
    return S_OK;
  }
  HRESULT GetPlane(KRVMathPlane& plane) override {
    // Fails is asked about "GetContourPlane", not about the method's own name.
    if (Fails("GetContourPlane")) return E_FAIL;
    // Without a stored plane the caller's plane stays as it was, and the result is still S_OK.
    if (std::optional<KRVMathPlane> stored = KRVStandInViewGeometry::ContourPlane(Owner()))
      plane = *stored;
    return S_OK;
  }
  HRESULT GetReverseFlag(bool& reverse) override {
    if (Fails("GetReverseFlag")) return E_FAIL;
    // A missing value counts as 0.0 and gives false; a nonzero one, such as 1.0 or -1.0, gives
    // true.
    reverse = Owner().Value("Reverse").value_or(0.0) != 0.0;
    return S_OK;
  }
};

const KRVStandInFacetRegistration<LightView> g_LightView;
const KRVStandInFacetRegistration<ExtractionView> g_ExtractionView;

}  // namespace
