#pragma once

#include "KRVSO.h"

// The highlight set: additions are silent until one closing notification ends the batch.
class KRV_PLATFORM_API KRVHSO : public KRVSO {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Adds without notification.
  void AddElements(KRVBaseUnknown* element) { KRVSO::AddElement(element); }
  void AddElement(KRVBaseUnknown* element) override;
  void Empty() override;
  // The closing notification of a batch of additions.
  void EndAddElements();
  int NotificationCount() const { return _Notifications; }

 private:
  int _Notifications = 0;
};
