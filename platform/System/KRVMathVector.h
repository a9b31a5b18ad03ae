/*
 * Gives the vector arithmetic that points, planes and transformations build on. Operations return
 * new vectors and leave their operands alone; lengths derive from the dot product.
 */
#pragma once

#include <cmath>

// A direction or a displacement in 3D space.
struct KRVMathVector {
  double _X = 0.0, _Y = 0.0, _Z = 0.0;

  constexpr KRVMathVector() = default;
  constexpr KRVMathVector(double x, double y, double z) : _X(x), _Y(y), _Z(z) {}

  constexpr KRVMathVector operator+(const KRVMathVector& v) const {
    return {_X + v._X, _Y + v._Y, _Z + v._Z};
  }
  constexpr KRVMathVector operator-(const KRVMathVector& v) const {
    return {_X - v._X, _Y - v._Y, _Z - v._Z};
  }
  constexpr KRVMathVector operator-() const { return {-_X, -_Y, -_Z}; }
  constexpr KRVMathVector operator*(double s) const { return {_X * s, _Y * s, _Z * s}; }
  constexpr double Dot(const KRVMathVector& v) const { return _X * v._X + _Y * v._Y + _Z * v._Z; }
  // Right-handed, so X cross Y gives Z; swapping the operands flips the sign, and parallel vectors
  // give zero.
  constexpr KRVMathVector Cross(const KRVMathVector& v) const {
    return {_Y * v._Z - _Z * v._Y, _Z * v._X - _X * v._Z, _X * v._Y - _Y * v._X};
  }
  constexpr double SquareNorm() const { return Dot(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }
  // The vector divided by its length; unchanged when it has none.
  KRVMathVector Normalized() const {
    const double n = Norm();
    // The test avoids a division by zero. Components near 1e-200 have squares that underflow to
    // zero, so such a vector also comes back as it is.
    return n > 0.0 ? *this * (1.0 / n) : *this;
  }
  constexpr bool operator==(const KRVMathVector&) const = default;
};
