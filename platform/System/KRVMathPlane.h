#pragma once

#include "KRVExport.h"
#include "KRVMathPoint.h"
#include "KRVMathPoint2D.h"

// A plane: an origin and two directions; its normal is the first direction crossed with the
// second. A new plane is the canonical plane through the origin with the X and Y axes.
class KRV_PLATFORM_API KRVMathPlane {
 public:
  KRVMathPlane() = default;
  KRVMathPlane(const KRVMathPoint& origin, const KRVMathVector& first, const KRVMathVector& second)
      : _Origin(origin), _First(first), _Second(second) {}

  const KRVMathPoint& GetOrigin() const { return _Origin; }
  const KRVMathVector& GetFirstDirection() const { return _First; }
  const KRVMathVector& GetSecondDirection() const { return _Second; }
  KRVMathVector GetNormal() const { return _First.Cross(_Second); }

  // The plane through `origin` that contains the line along `direction` and has `normal` as its
  // normal: the first direction is `direction` made unit, the second the unit normal crossed
  // with it. A direction along the normal leaves no plane: the canonical directions are kept.
  void Set(const KRVMathPoint& origin, const KRVMathVector& direction, const KRVMathVector& normal);

  // The point of the plane at coordinates (u, v).
  KRVMathPoint Evaluate(double u, double v) const { return _Origin + _First * u + _Second * v; }
  // The plane coordinates of the orthogonal projection of `point` (the directions need not be
  // orthogonal); (0, 0) for a degenerate plane.
  KRVMathPoint2D Project(const KRVMathPoint& point) const;

  bool operator==(const KRVMathPlane&) const = default;

 private:
  KRVMathPoint _Origin;
  KRVMathVector _First{1.0, 0.0, 0.0};
  KRVMathVector _Second{0.0, 1.0, 0.0};
};
