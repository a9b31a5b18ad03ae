#pragma once

#include "KRVITPSGlobalVisu.h"

// The stand-in TPS component 0. Journal: "RefreshAnnotations" on "TPS 0" (kind, option).
class KRV_PLATFORM_API KRVStandInTPSGlobalVisu : public KRVITPSGlobalVisu {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for TPS component 0.
  static KRVBaseUnknown* Create();

  // KRVITPSGlobalVisu
  HRESULT Refresh(int kind, int option) override;
};
