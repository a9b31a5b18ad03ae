#pragma once

#include "KRVManipulator.h"

// A 3D manipulator of the styled-widget toolkit (a handle the user drags in the scene).
class KRV_PLATFORM_API KRVVid3DManipulator : public KRVManipulator {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};
