/*
 * Builds a plane's directions from a line and a normal, and finds a point's coordinates along
 * them.
 */
#include "KRVMathPlane.h"

void KRVMathPlane::Set(const KRVMathPoint& origin, const KRVMathVector& direction,
                       const KRVMathVector& normal) {
  _Origin = origin;
  const KRVMathVector first = direction.Normalized();
  // With direction X and normal Z this gives Y, so first cross second returns the normal.
  const KRVMathVector second = normal.Normalized().Cross(first);
  if (first.SquareNorm() == 0.0 || second.SquareNorm() == 0.0) {
    _First = {1.0, 0.0, 0.0};
    _Second = {0.0, 1.0, 0.0};
    return;
  }
  _First = first;
  _Second = second.Normalized();
}

KRVMathPoint2D KRVMathPlane::Project(const KRVMathPoint& point) const {
  const KRVMathVector d = point - _Origin;
  const double a = _First.Dot(_First), b = _First.Dot(_Second), c = _Second.Dot(_Second);
  const double p = d.Dot(_First), q = d.Dot(_Second);
  // Solves the 2x2 system of dot products; the determinant is zero when the directions are
  // parallel or one is null.
  const double det = a * c - b * b;
  if (det == 0.0) return {};
  return {(p * c - q * b) / det, (q * a - p * b) / det};
}
