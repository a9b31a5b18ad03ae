#include "KRVStandInViewGeometry.h"

#include <string>

namespace {
// A plane is kept as nine values "<key>.0" .. "<key>.8": origin, first, second direction.
void WritePlane(KRVStandInObject& object, const std::string& key, const KRVMathPlane& plane) {
  const KRVMathPoint& o = plane.GetOrigin();
  const KRVMathVector& u = plane.GetFirstDirection();
  const KRVMathVector& v = plane.GetSecondDirection();
  // This order must match the indexes ReadPlane uses: 0 to 2 origin, 3 to 5 first direction, 6 to
  // 8 second.
  const double values[9] = {o.GetX(), o.GetY(), o.GetZ(), u._X, u._Y, u._Z, v._X, v._Y, v._Z};
  for (int i = 0; i < 9; ++i) object.SetValue(key + "." + std::to_string(i), values[i]);
}

std::optional<KRVMathPlane> ReadPlane(const KRVStandInObject& object, const std::string& key) {
  // Stands in for components that were not stored: origin at zero, directions along X and Y. If
  // only "Plane.2" is set, to 5, the plane has origin (0, 0, 5) and these directions.
  static constexpr double kCanonical[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  double v[9];
  bool any = false;
  for (int i = 0; i < 9; ++i) {
    std::optional<double> stored = object.Value(key + "." + std::to_string(i));
    any = any || stored.has_value();
    v[i] = stored.value_or(kCanonical[i]);
  }
  // Tells a plane that was never set from one stored with canonical values. Plane replaces the
  // empty result with a default plane, while ContourPlane passes it on.
  if (!any) return std::nullopt;
  return KRVMathPlane({v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]});
}

std::optional<double> Read(const KRVStandInObject& object, const char* key) {
  return object.Value(key);
}
}  // namespace

void KRVStandInViewGeometry::SetPlane(KRVStandInObject& view, const KRVMathPlane& plane) {
  WritePlane(view, "Plane", plane);
}

KRVMathPlane KRVStandInViewGeometry::Plane(const KRVStandInObject& view) {
  return ReadPlane(view, "Plane").value_or(KRVMathPlane());
}

void KRVStandInViewGeometry::SetAreaCorners(KRVStandInObject& view, const Area& area) {
  view.SetValue("Area.MinX", area._Minimum._X);
  view.SetValue("Area.MinY", area._Minimum._Y);
  view.SetValue("Area.MaxX", area._Maximum._X);
  view.SetValue("Area.MaxY", area._Maximum._Y);
}

std::optional<KRVStandInViewGeometry::Area> KRVStandInViewGeometry::AreaCorners(
    const KRVStandInObject& view) {
  auto minX = Read(view, "Area.MinX"), minY = Read(view, "Area.MinY");
  auto maxX = Read(view, "Area.MaxX"), maxY = Read(view, "Area.MaxY");
  // A partly stored area counts as none. The corners come back as stored, with no check that the
  // minimum is below the maximum.
  if (!minX || !minY || !maxX || !maxY) return std::nullopt;
  return Area{{*minX, *minY}, {*maxX, *maxY}};
}

void KRVStandInViewGeometry::SetStoredArea(KRVStandInObject& view, const StoredArea& area) {
  view.SetValue("StoredArea.U", area._Corner._X);
  view.SetValue("StoredArea.V", area._Corner._Y);
  view.SetValue("StoredArea.Width", area._Width);
  view.SetValue("StoredArea.Height", area._Height);
}

std::optional<KRVStandInViewGeometry::StoredArea> KRVStandInViewGeometry::Stored(
    const KRVStandInObject& view) {
  auto u = Read(view, "StoredArea.U"), v = Read(view, "StoredArea.V");
  auto w = Read(view, "StoredArea.Width"), h = Read(view, "StoredArea.Height");
  // A stored zero is a value here; only an absent number makes the area empty.
  if (!u || !v || !w || !h) return std::nullopt;
  return StoredArea{{*u, *v}, *w, *h};
}

void KRVStandInViewGeometry::SetContour(KRVStandInObject& extraction,
                                        const std::vector<KRVMathPoint>& points) {
  // The count decides how many points are read back. Replacing 5 points by 3 leaves the values of
  // points 3 and 4 on the object, but Contour no longer reaches them.
  extraction.SetValue("Contour.Count", static_cast<double>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string key = "Contour." + std::to_string(i);
    extraction.SetValue(key + ".X", points[i].GetX());
    extraction.SetValue(key + ".Y", points[i].GetY());
    extraction.SetValue(key + ".Z", points[i].GetZ());
  }
}

std::vector<KRVMathPoint> KRVStandInViewGeometry::Contour(const KRVStandInObject& extraction) {
  std::vector<KRVMathPoint> points;
  // No count means an empty contour. A count larger than the points stored yields extra points at
  // zero, since missing coordinates read as 0.
  const int count = static_cast<int>(extraction.Value("Contour.Count").value_or(0.0));
  for (int i = 0; i < count; ++i) {
    const std::string key = "Contour." + std::to_string(i);
    points.push_back({extraction.Value(key + ".X").value_or(0.0),
                      extraction.Value(key + ".Y").value_or(0.0),
                      extraction.Value(key + ".Z").value_or(0.0)});
  }
  return points;
}

void KRVStandInViewGeometry::SetContourPlane(KRVStandInObject& extraction,
                                             const KRVMathPlane& plane) {
  // The separate prefix lets one object hold both a view plane and a contour plane.
  WritePlane(extraction, "ContourPlane", plane);
}

std::optional<KRVMathPlane> KRVStandInViewGeometry::ContourPlane(
    const KRVStandInObject& extraction) {
  return ReadPlane(extraction, "ContourPlane");
}
