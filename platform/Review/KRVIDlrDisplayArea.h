#pragma once

#include "KRVPathElement.h"

// The area of its plane that a view covers, as the review tools frame a camera on it.
class KRVIDlrDisplayArea : public KRVInterface<KRVIDlrDisplayArea> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDlrDisplayArea"}; }
  // Fills `rectangle` with (x min, y min, x max, y max) in the coordinates of the view's plane.
  virtual HRESULT GetDisplayArea(KRVPathElement* path, unsigned char option,
                                 double rectangle[4]) = 0;
};

using KRVIDlrDisplayArea_var = KRVVar<KRVIDlrDisplayArea>;
