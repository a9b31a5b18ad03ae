#pragma once

#include <optional>
#include <vector>

#include "KRVMathPlane.h"
#include "KRVStandInObject.h"

// The geometry a stand-in view keeps: its plane, the area of the plane it covers, the area a
// light view stores, and an extraction view's contour and contour plane. Scenes and tests set
// it here; the view facets read it here.
class KRV_PLATFORM_API KRVStandInViewGeometry {
 public:
  struct Area {
    KRVMathPoint2D _Minimum, _Maximum;
  };
  struct StoredArea {
    KRVMathPoint2D _Corner;
    double _Width = 0.0, _Height = 0.0;
  };

  // The view's plane: the canonical plane unless set.
  static void SetPlane(KRVStandInObject& view, const KRVMathPlane& plane);
  static KRVMathPlane Plane(const KRVStandInObject& view);

  static void SetAreaCorners(KRVStandInObject& view, const Area& area);
  static std::optional<Area> AreaCorners(const KRVStandInObject& view);

  static void SetStoredArea(KRVStandInObject& view, const StoredArea& area);
  static std::optional<StoredArea> Stored(const KRVStandInObject& view);

  static void SetContour(KRVStandInObject& extraction, const std::vector<KRVMathPoint>& points);
  static std::vector<KRVMathPoint> Contour(const KRVStandInObject& extraction);
  static void SetContourPlane(KRVStandInObject& extraction, const KRVMathPlane& plane);
  static std::optional<KRVMathPlane> ContourPlane(const KRVStandInObject& extraction);
};
