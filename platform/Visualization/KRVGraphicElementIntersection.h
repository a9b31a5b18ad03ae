#pragma once

#include "KRVMathPoint.h"
#include "KRVVar.h"

// Where the pointer ray met the element picked in a viewer, in the coordinates of the
// element's representation. The visualization puts one at the end of a picked path.
class KRV_PLATFORM_API KRVGraphicElementIntersection
    : public KRVInterface<KRVGraphicElementIntersection> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVGraphicElementIntersection"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVGraphicElementIntersection(const KRVMathPoint& point) : _Point(point) {}
  const KRVMathPoint& GetIntersectionPoint() const { return _Point; }

 private:
  KRVMathPoint _Point;
};

using KRVGraphicElementIntersection_var = KRVVar<KRVGraphicElementIntersection>;
