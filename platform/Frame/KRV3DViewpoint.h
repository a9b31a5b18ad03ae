#pragma once

#include <array>

#include "KRV3DBoundingSphere.h"
#include "KRVExport.h"

// A camera of a 3D viewer: where the eye is, where it looks, which way is up, how far ahead it
// focuses, the zoom and the view angle (degrees). A plain value: copied, compared, held by a
// viewer or a capture.
class KRV_PLATFORM_API KRV3DViewpoint {
 public:
  using Vector = std::array<double, 3>;

  const Vector& GetOrigin() const { return _Origin; }
  const Vector& GetSightDirection() const { return _Sight; }
  const Vector& GetUpDirection() const { return _Up; }
  double GetFocusDistance() const { return _Focus; }
  // The point it focuses on: the focus distance ahead of the eye along the sight.
  Vector GetTarget() const;
  double GetZoom() const { return _Zoom; }
  double GetViewAngle() const { return _Angle; }

  void SetOrigin(const Vector& origin) { _Origin = origin; }
  // The directions are kept as given; a zero vector is refused and leaves the old one.
  bool SetSightDirection(const Vector& sight);
  bool SetUpDirection(const Vector& up);
  // A focus distance that is not positive is refused.
  bool SetFocusDistance(double distance);
  // Focuses on `target`: the focus distance becomes its distance from the eye; a target at the
  // eye is refused.
  bool SetTarget(const Vector& target);
  // A zoom that is not positive is refused.
  bool SetZoom(double zoom);
  void SetViewAngle(double angle) { _Angle = angle; }
  void CopyFrom(const KRV3DViewpoint& other) { *this = other; }

  // Frames `sphere` on a support of `width` x `height` (the support values are journaled, not
  // otherwise used here): the sight stays, the eye moves back along it until the sphere fills
  // the view angle, and the focus is the sphere's centre.
  void Reframe(float width, float height, float pixelWidth, float pixelHeight,
               const KRV3DBoundingSphere& sphere);

  bool operator==(const KRV3DViewpoint& other) const = default;

 private:
  Vector _Origin{0.0, 0.0, 1000.0};
  Vector _Sight{0.0, 0.0, -1.0};
  Vector _Up{0.0, 1.0, 0.0};
  double _Focus = 1000.0;
  double _Zoom = 1.0;
  double _Angle = 30.0;
};
