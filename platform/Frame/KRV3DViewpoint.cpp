/*
 * Implements the camera value: setters that refuse unusable input and keep the old value, the
 * target derived from eye, sight and focus, and the framing of a sphere. GetTarget and Reframe
 * divide by the sight's length, which is why a zero sight must never be stored.
 */
#include "KRV3DViewpoint.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "KRVJournal.h"

namespace {
bool IsZero(const KRV3DViewpoint::Vector& v) {
  return v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0;
}
}  // namespace

bool KRV3DViewpoint::SetSightDirection(const Vector& sight) {
  if (IsZero(sight)) return false;
  _Sight = sight;
  return true;
}

bool KRV3DViewpoint::SetUpDirection(const Vector& up) {
  if (IsZero(up)) return false;
  _Up = up;
  return true;
}

bool KRV3DViewpoint::SetZoom(double zoom) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(zoom > 0.0)) return false;
  _Zoom = zoom;
  return true;
}

bool KRV3DViewpoint::SetFocusDistance(double distance) {
  if (!(distance > 0.0)) return false;
  _Focus = distance;
  return true;
}

KRV3DViewpoint::Vector KRV3DViewpoint::GetTarget() const {
  const double n = std::sqrt(_Sight[0] * _Sight[0] + _Sight[1] * _Sight[1] + _Sight[2] * _Sight[2]);
  Vector target = _Origin;
  // Dividing by the length lets the sight have any size. By default, 1000 + 1000 * -1 / 1 puts the
  // target at z = 0.
  for (size_t i = 0; i < 3; ++i) target[i] += _Focus * _Sight[i] / n;
  return target;
}

bool KRV3DViewpoint::SetTarget(const Vector& target) {
  const double dx = target[0] - _Origin[0], dy = target[1] - _Origin[1],
               dz = target[2] - _Origin[2];
  // Only the distance is taken and the sight is not turned, so GetTarget returns this point only
  // if it lies along the sight.
  return SetFocusDistance(std::sqrt(dx * dx + dy * dy + dz * dz));
}

void KRV3DViewpoint::Reframe(float width, float height, float pixelWidth, float pixelHeight,
                             const KRV3DBoundingSphere& sphere) {
  char arguments[160];
  std::snprintf(arguments, sizeof arguments, "support=%gx%g,%g,%g centre=%g,%g,%g radius=%g", width,
                height, pixelWidth, pixelHeight, sphere._Centre.GetX(), sphere._Centre.GetY(),
                sphere._Centre.GetZ(), sphere._Radius);
  KRVJournal::Record("Reframe", "Viewpoint", arguments);
  // Half the view angle in radians: 30 degrees gives 15, about 0.262.
  const double half = _Angle * std::numbers::pi / 360.0;
  // A radius of 100 at 30 degrees gives 100 / 0.268, about 373. An empty sphere or unusable angle
  // keeps the current focus distance.
  const double distance =
      sphere._Radius > 0.0f && std::tan(half) > 0.0 ? sphere._Radius / std::tan(half) : _Focus;
  const double n = std::sqrt(_Sight[0] * _Sight[0] + _Sight[1] * _Sight[1] + _Sight[2] * _Sight[2]);
  for (int i = 0; i < 3; ++i) {
    const double centre = i == 0   ? sphere._Centre.GetX()
                          : i == 1 ? sphere._Centre.GetY()
                                   : sphere._Centre.GetZ();
    _Origin[static_cast<size_t>(i)] = centre - distance * _Sight[static_cast<size_t>(i)] / n;
  }
  // Matches the eye's new distance, so GetTarget now yields the sphere's centre.
  _Focus = distance;
}
