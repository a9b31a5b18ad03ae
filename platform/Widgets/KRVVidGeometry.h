#pragma once

// Positions, sizes and transformations of styled widgets, in pixels of the viewer.
struct KRVVidPoint {
  double _X = 0.0;
  double _Y = 0.0;
};

struct KRVVidDimension {
  double _Width = 0.0;
  double _Height = 0.0;
};

// An affine 2D transformation: x' = a x + c y + tx, y' = b x + d y + ty.
struct KRVVidMatrix {
  double _A = 1.0, _B = 0.0, _C = 0.0, _D = 1.0;
  double _Tx = 0.0, _Ty = 0.0;

  KRVVidPoint GetTranslation() const { return {_Tx, _Ty}; }
};
