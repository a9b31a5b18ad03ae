#pragma once

#include "KRVIMBXServices.h"

// The stand-in services component: the conversion multiplies by two factors, identity unless
// a test sets others (so it can prove the conversion ran); the path context and the
// track-history refresh are journaled ("SetTTRSPathContext", "RefreshTrackHistory").
// It also highlights features and tells how a tolerance zone is bounded.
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
  // Adds the feature's OwnHighlight relation, each by its path from the root; journaled
  // ("HighlightFeature", "MBX 0", feature).
  HRESULT HighlightFeature(KRVBaseUnknown* feature, KRVHSO* hso, int mode, int option) override;
  // The annotation's values "NonUniformZone" (0 or 1) and "ZoneKind", both 0 by default.
  HRESULT GetZoneBoundaries(KRVBaseUnknown* annotation, bool& nonUniform, int& kind) override;
};
