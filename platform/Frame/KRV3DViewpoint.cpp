#include "KRV3DViewpoint.h"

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
  if (!(zoom > 0.0)) return false;
  _Zoom = zoom;
  return true;
}
