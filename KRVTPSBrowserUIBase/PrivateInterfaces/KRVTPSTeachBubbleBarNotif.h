#pragma once

#include "KRVNotification.h"
#include "KRVTPSBrowserUIBase.h"

// The click on an item of the bubble bar, sent by the bar's controller to the manager.
class KRV_DFC_API KRVTPSTeachBubbleBarNotif : public KRVNotification {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSTeachBubbleBarNotif() = default;
  void SetItem(KRVBaseUnknown* item) { _Item = KRVBaseUnknown_var(item); }
  // The item clicked; borrowed.
  KRVBaseUnknown* GetItem() const { return _Item.get(); }

 protected:
  ~KRVTPSTeachBubbleBarNotif() override;

 private:
  KRVBaseUnknown_var _Item;
};
