#pragma once

#include "KRVMathPoint.h"

// A bounding sphere of the visualization: its centre, its radius and a second size value that
// the visualization keeps beside the radius.
struct KRV3DBoundingSphere {
  KRVMathPointf _Centre;
  float _Radius = 0.0f;
  float _Second = 0.0f;

  constexpr bool operator==(const KRV3DBoundingSphere&) const = default;
};
