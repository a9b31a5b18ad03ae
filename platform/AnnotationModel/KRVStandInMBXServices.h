#pragma once

#include "KRVIMBXServices.h"

// The stand-in services component: the conversion multiplies by two factors, identity unless
// a test sets others (so it can prove the conversion ran); the path context and the
// track-history refresh are journaled ("SetTTRSPathContext", "RefreshTrackHistory").
class KRV_PLATFORM_API KRVStandInMBXServices : public KRVIMBXServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for MBX component 0.
  static KRVBaseUnknown* Create();
  static void SetConversionFactors(double length, double angle);
  static void ResetConversionFactors() { SetConversionFactors(1.0, 1.0); }

  // KRVIMBXServices
  HRESULT ConvertToleranceValues(double& length, double& angle) override;
  HRESULT SetTTRSPathContext(KRVBaseUnknown* ttrsServices, KRVBaseUnknown* pathObject,
                             KRVIUnknownList** linked) override;
  HRESULT RefreshTrackHistory(KRVBaseUnknown* capture) override;
};
