/*
 * Holds positions as immutable-looking values with exact comparison, in double precision for model
 * space and in single precision for planes and space. Arithmetic exists only on the double type,
 * where it keeps points and displacements apart: a point moved by a vector is a point, and the
 * difference of two points is a vector.
 */
#pragma once

#include "KRVMathVector.h"

// A point of model space.
class KRVMathPoint {
 public:
  KRVMathPoint() = default;
  KRVMathPoint(double x, double y, double z) : _X(x), _Y(y), _Z(z) {}

  double GetX() const { return _X; }
  double GetY() const { return _Y; }
  double GetZ() const { return _Z; }
  void GetCoord(double& x, double& y, double& z) const {
    x = _X;
    y = _Y;
    z = _Z;
  }
  void SetCoord(double x, double y, double z) {
    _X = x;
    _Y = y;
    _Z = z;
  }
  KRVMathPoint operator+(const KRVMathVector& v) const { return {_X + v._X, _Y + v._Y, _Z + v._Z}; }
  KRVMathPoint operator-(const KRVMathVector& v) const { return {_X - v._X, _Y - v._Y, _Z - v._Z}; }
  // The vector runs from `p` to this point: (4, 6, 3) - (1, 2, 3) gives (3, 4, 0).
  KRVMathVector operator-(const KRVMathPoint& p) const { return {_X - p._X, _Y - p._Y, _Z - p._Z}; }
  // Coordinates are compared without tolerance, so results of different computations may differ by
  // rounding.
  bool operator==(const KRVMathPoint&) const = default;

 private:
  double _X = 0.0, _Y = 0.0, _Z = 0.0;
};

// A point of a plane in single precision (screen offsets, anchor points of the bar views).
class KRVMathPoint2Df {
 public:
  KRVMathPoint2Df() = default;
  KRVMathPoint2Df(float x, float y) : _X(x), _Y(y) {}

  float GetX() const { return _X; }
  float GetY() const { return _Y; }
  bool operator==(const KRVMathPoint2Df&) const = default;

 private:
  float _X = 0.0f, _Y = 0.0f;
};

// A point of model space in single precision.
class KRVMathPointf {
 public:
  KRVMathPointf() = default;
  KRVMathPointf(float x, float y, float z) : _X(x), _Y(y), _Z(z) {}
  // Explicit because narrowing loses digits: 16777217.0 becomes 16777216.0f.
  explicit KRVMathPointf(const KRVMathPoint& p)
      : _X(static_cast<float>(p.GetX())),
        _Y(static_cast<float>(p.GetY())),
        _Z(static_cast<float>(p.GetZ())) {}

  float GetX() const { return _X; }
  float GetY() const { return _Y; }
  float GetZ() const { return _Z; }
  bool operator==(const KRVMathPointf&) const = default;

 private:
  float _X = 0.0f, _Y = 0.0f, _Z = 0.0f;
};
