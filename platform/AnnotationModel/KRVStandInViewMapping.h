#pragma once

#include "KRVITPSViewMapping.h"

// The stand-in component 45 of the TPS family: a view maps to the object of its "MappedView"
// relation, or to nothing.
class KRV_PLATFORM_API KRVStandInViewMapping : public KRVITPSViewMapping {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for TPS component 45.
  static KRVBaseUnknown* Create();

  // KRVITPSViewMapping
  HRESULT MapView(KRVBaseUnknown* view, KRVBaseUnknown** mapped) override;
};
