/*
 * Builds, inverts, composes and applies affine maps. All of it reads the twelve coefficients
 * through M and T and writes them back by the same layout, matrix entry (r, c) at 3 * c + r and
 * translation r at 9 + r, so a change of layout must reach both sides.
 */
#include "KRVMathTransformation.h"

#include <cmath>

KRVMathTransformation KRVMathTransformation::Translation(double x, double y, double z) {
  return KRVMathTransformation({1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z});
}

// The axes are used as given, neither made unit nor checked for being orthogonal. The point (1, 0,
// 0) maps to `origin` plus `first`.
KRVMathTransformation KRVMathTransformation::FromAxes(const KRVMathPoint& origin,
                                                      const KRVMathVector& first,
                                                      const KRVMathVector& second,
                                                      const KRVMathVector& third) {
  // The axes are the matrix's columns.
  return KRVMathTransformation({first._X, first._Y, first._Z, second._X, second._Y, second._Z,
                                third._X, third._Y, third._Z, origin.GetX(), origin.GetY(),
                                origin.GetZ()});
}

// The comparison is exact: a map multiplied by its inverse may miss the identity by rounding.
bool KRVMathTransformation::IsIdentity() const {
  return *this == KRVMathTransformation();
}

HRESULT KRVMathTransformation::GetInverse(KRVMathTransformation& inverse) const {
  // The adjugate over the determinant, then the translation mapped back.
  double a[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) a[r][c] = M(r, c);
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  // Tested before the division below. The bound rejects only vanishing determinants: a uniform
  // scale of 0.001 has determinant 1e-9 and is inverted. The finite test also stops NaN and
  // overflow.
  if (!std::isfinite(det) || std::fabs(det) < 1e-300) return E_FAIL;
  double inv[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Cofactor of (c, r), for the transpose.
      const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      // Taking the indices cyclically builds the cofactor's sign in, so no alternating factor is
      // needed: r = 0, c = 1 gives a[2][1] * a[0][2] - a[2][2] * a[0][1].
      inv[r][c] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) / det;
    }
  std::array<double, 12> coefficients{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) coefficients[static_cast<std::size_t>(3 * c + r)] = inv[r][c];
    // From q = M p + t follows p = inv q - inv t. With a scale of 2 and a translation of 6, the
    // inverse has scale 0.5 and translation -3.
    coefficients[static_cast<std::size_t>(9 + r)] =
        -(inv[r][0] * T(0) + inv[r][1] * T(1) + inv[r][2] * T(2));
  }
  // Assigned only once complete, so `inverse` may be this very object.
  inverse = KRVMathTransformation(coefficients);
  return S_OK;
}

KRVMathPoint KRVMathTransformation::operator*(const KRVMathPoint& point) const {
  const double p[3] = {point.GetX(), point.GetY(), point.GetZ()};
  double out[3];
  for (int r = 0; r < 3; ++r) out[r] = M(r, 0) * p[0] + M(r, 1) * p[1] + M(r, 2) * p[2] + T(r);
  return KRVMathPoint(out[0], out[1], out[2]);
}

KRVMathTransformation KRVMathTransformation::operator*(const KRVMathTransformation& other) const {
  std::array<double, 12> coefficients{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += M(r, k) * other.M(k, c);
      coefficients[static_cast<std::size_t>(3 * c + r)] = sum;
    }
    // The other map's translation goes through this matrix too: scale 2 and translation 1, applied
    // after a translation of 3, give a translation of 7.
    coefficients[static_cast<std::size_t>(9 + r)] =
        M(r, 0) * other.T(0) + M(r, 1) * other.T(1) + M(r, 2) * other.T(2) + T(r);
  }
  return KRVMathTransformation(coefficients);
}

KRVMathVector KRVMathTransformation::operator*(const KRVMathVector& vector) const {
  const double v[3] = {vector._X, vector._Y, vector._Z};
  double out[3];
  for (int r = 0; r < 3; ++r) out[r] = M(r, 0) * v[0] + M(r, 1) * v[1] + M(r, 2) * v[2];
  return KRVMathVector(out[0], out[1], out[2]);
}

// The directions are not made unit again, so a point keeps its (u, v) coordinates in the mapped
// plane even under a scale.
KRVMathPlane KRVMathTransformation::operator*(const KRVMathPlane& plane) const {
  return KRVMathPlane(*this * plane.GetOrigin(), *this * plane.GetFirstDirection(),
                      *this * plane.GetSecondDirection());
}
