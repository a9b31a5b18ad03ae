#pragma once

#include "KRVNotification.h"
#include "KRVTPSBrowserUIBase.h"

// Sent by the selection controller through the editor's callback manager after each processed
// selection when the highlight dump is asked for: the dump command writes the highlight set
// then.
class KRV_DFC_API KRVTPSCSONotification : public KRVNotification {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSCSONotification() = default;
};
