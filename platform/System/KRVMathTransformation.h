#pragma once

#include <array>
#include <cstddef>

#include "KRVExport.h"
#include "KRVMathPlane.h"
#include "KRVMathPoint.h"
#include "KRVTypes.h"

// An affine transformation of model space: a 3x3 matrix, column by column, and a translation.
// A point p maps to M p + t. The identity unless said otherwise.
class KRV_PLATFORM_API KRVMathTransformation {
 public:
  KRVMathTransformation() = default;
  // Twelve coefficients: the three columns of the matrix, then the translation.
  explicit KRVMathTransformation(const std::array<double, 12>& coefficients)
      : _Coefficients(coefficients) {}
  static KRVMathTransformation Translation(double x, double y, double z);
  // From the canonical axis system to the one at `origin` with the three directions as its axes.
  static KRVMathTransformation FromAxes(const KRVMathPoint& origin, const KRVMathVector& first,
                                        const KRVMathVector& second, const KRVMathVector& third);

  const std::array<double, 12>& GetCoef() const { return _Coefficients; }
  void SetCoef(const std::array<double, 12>& coefficients) { _Coefficients = coefficients; }
  bool IsIdentity() const;

  // The inverse: S_OK, or E_FAIL and `inverse` unchanged when the matrix is singular.
  HRESULT GetInverse(KRVMathTransformation& inverse) const;

  KRVMathPoint operator*(const KRVMathPoint& point) const;
  // Vectors are turned, not moved.
  KRVMathVector operator*(const KRVMathVector& vector) const;
  KRVMathPlane operator*(const KRVMathPlane& plane) const;
  // The composition: (a * b) p = a (b p).
  KRVMathTransformation operator*(const KRVMathTransformation& other) const;
  bool operator==(const KRVMathTransformation&) const = default;

 private:
  // Row r, column c of the matrix.
  double M(int r, int c) const { return _Coefficients[static_cast<std::size_t>(3 * c + r)]; }
  double T(int r) const { return _Coefficients[static_cast<std::size_t>(9 + r)]; }

  std::array<double, 12> _Coefficients = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};
