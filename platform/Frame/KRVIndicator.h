#pragma once

#include "KRVManipulator.h"

// A manipulator that only shows where the pointer is (a cross-hair, a snap marker).
class KRV_PLATFORM_API KRVIndicator : public KRVManipulator {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};
