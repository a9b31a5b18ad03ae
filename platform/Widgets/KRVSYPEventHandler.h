#pragma once

#include "KRVSYPEventArgs.h"

// A handler of a styled widget's event.
class KRV_PLATFORM_API KRVSYPEventHandler : public KRVInterface<KRVSYPEventHandler> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVSYPEventHandler"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Handles one occurrence of the event.
  virtual void Invoke(KRVSYPEventArgs* args) = 0;
};

using KRVSYPEventHandler_var = KRVVar<KRVSYPEventHandler>;
