#pragma once

#include "KRVITPSViewAxis.h"

// The stand-in view-axis services (TPS component 26): the transformation is process-wide, the
// identity unless a test or a scene sets another.
class KRV_PLATFORM_API KRVStandInTPSViewAxis : public KRVITPSViewAxis {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for TPS component 26.
  static KRVBaseUnknown* Create();
  static void SetTransformation(const KRVMathTransformation& transformation);
  static void Reset() { SetTransformation(KRVMathTransformation()); }

  // KRVITPSViewAxis
  HRESULT GetTransformation(KRVMathTransformation& transformation) override;
};
