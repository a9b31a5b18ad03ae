#pragma once

#include "KRVAfrWorkbench.h"
#include "KRVNotification.h"

// What the application frame's dispatcher sends, under this class name, when the user changes
// workbench or workshop: the workbench entered, or none.
class KRV_PLATFORM_API KRVAfrAccessChangedNotification
    : public KRVInterface<KRVAfrAccessChangedNotification, KRVNotification> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVAfrAccessChangedNotification"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Holds a reference on `workbench` (may be null).
  explicit KRVAfrAccessChangedNotification(KRVAfrWorkbench* workbench) : _pWorkbench(workbench) {}

  // The workbench entered, or null; borrowed.
  KRVAfrWorkbench* GetWorkbench() const { return _pWorkbench.get(); }

 private:
  KRVAfrWorkbench_var _pWorkbench;
};

using KRVAfrAccessChangedNotification_var = KRVVar<KRVAfrAccessChangedNotification>;
