#pragma once

// A position in the two coordinates of a plane.
struct KRVMathPoint2D {
  double _X = 0.0, _Y = 0.0;

  constexpr bool operator==(const KRVMathPoint2D&) const = default;
};
