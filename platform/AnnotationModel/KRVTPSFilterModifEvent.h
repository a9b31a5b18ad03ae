#pragma once

#include "KRVNotification.h"

// The current filter chain changed: the filter command dispatches it through the current
// layout's callback manager after an Apply, and the update and views managers follow it.
class KRV_PLATFORM_API KRVTPSFilterModifEvent
    : public KRVInterface<KRVTPSFilterModifEvent, KRVNotification> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVTPSFilterModifEvent"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};
