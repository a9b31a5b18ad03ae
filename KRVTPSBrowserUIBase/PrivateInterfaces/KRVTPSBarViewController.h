#pragma once

#include "KRVExtIBarViewController.h"
#include "KRVTPSBrowserUIBase.h"

// The controller of the bubble bar: a click on an item becomes a KRVTPSTeachBubbleBarNotif
// dispatched through the controller's default callback manager. Answered as
// KRVIBarViewController through a tie.
class KRV_DFC_API KRVTPSBarViewController : public KRVExtIBarViewController {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSBarViewController() = default;

  // KRVIBarViewController
  // Nothing for a null item. The notification is deleted at the end of the transaction.
  HRESULT OnSelect(KRVBaseUnknown* item) override;

 protected:
  ~KRVTPSBarViewController() override = default;
};
