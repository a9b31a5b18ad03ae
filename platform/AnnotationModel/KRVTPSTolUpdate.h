#pragma once

#include "KRVNotification.h"

// The annotations of the session changed (a set came or went): dispatched through the current
// layout's callback manager, with the update manager as client data, after its lists were
// rebuilt.
class KRV_PLATFORM_API KRVTPSTolUpdate : public KRVInterface<KRVTPSTolUpdate, KRVNotification> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVTPSTolUpdate"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};
