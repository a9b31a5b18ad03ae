#pragma once

#include "KRVVar.h"

// A notification sent between host objects (command activations, selection changes,
// events of the library's own). Derived notifications carry their data as members.
class KRV_PLATFORM_API KRVNotification : public KRVInterface<KRVNotification> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVNotification"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // `kind` is the host's notification kind; 0 for an ordinary notification.
  explicit KRVNotification(int kind = 0) : _Kind(kind) {}
  int GetKind() const { return _Kind; }

 private:
  int _Kind;
};

using KRVNotification_var = KRVVar<KRVNotification>;
