#pragma once

#include "KRVNotification.h"

// What the current selection publishes after each change, through its callback manager (see
// KRVCSO). It carries nothing: the subscriber reads the selection.
class KRV_PLATFORM_API KRVCSOChangeNotification : public KRVNotification {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};
