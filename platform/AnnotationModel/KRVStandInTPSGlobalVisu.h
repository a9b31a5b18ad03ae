#pragma once

#include "KRVITPSGlobalVisu.h"

// The stand-in TPS component 0. Journal on "TPS 0": "RefreshAnnotations" (kind, option),
// "SetDisplayState" (state, option), "SetDesignMode" (mode).
class KRV_PLATFORM_API KRVStandInTPSGlobalVisu : public KRVITPSGlobalVisu {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for TPS component 0.
  static KRVBaseUnknown* Create();

  // KRVITPSGlobalVisu
  HRESULT Refresh(int kind, int option) override;
  HRESULT SetDisplayState(int state, int option) override;
  HRESULT SetDesignMode(int mode) override;
};
