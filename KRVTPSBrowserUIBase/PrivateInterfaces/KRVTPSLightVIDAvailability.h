#pragma once

#include "KRVExtension.h"
#include "KRVITPSLightVIDAvailability.h"
#include "KRVTPSBrowserUIBase.h"

// Marks the light object types as able to carry a bubble bar: the selection controller asks
// for the interface, and its presence is the answer. No data.
class KRV_DFC_API KRVTPSLightVIDAvailability : public KRVExtension<KRVITPSLightVIDAvailability> {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  using KRVExtension<KRVITPSLightVIDAvailability>::KRVExtension;

  // KRVITPSLightVIDAvailability
  // Null: a light object has no bar context of its own.
  HRESULT GetVIDContext(KRVBaseUnknown** context) override;
};
