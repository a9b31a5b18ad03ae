#pragma once

#include "KRVNotification.h"

// A model object was modified: sent by the object's model-events publisher (KRVIModelEvents).
class KRV_PLATFORM_API KRVModify : public KRVInterface<KRVModify, KRVNotification> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVModify"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  static const char* ClassName() { return "KRVModify"; }
};
