#pragma once

#include "KRVITPSFeaturesBehindSurface.h"

// The stand-in TPS component 11: a face's features are its relation "SurfaceFeatures". Journal
// on "TPS 11": "GetFeaturesOfModelSurface" (face, father, number appended) and
// "GetFeaturesOfSurface" (face, number appended).
class KRV_PLATFORM_API KRVStandInFeaturesBehindSurface : public KRVITPSFeaturesBehindSurface {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();

  // KRVITPSFeaturesBehindSurface
  HRESULT GetFeaturesOfModelSurface(KRVBaseUnknown* surface, KRVBaseUnknown* father,
                                    KRVListValKRVBaseUnknown_var& features) override;
  HRESULT GetFeaturesOfSurface(KRVBaseUnknown* surface,
                               KRVListValKRVBaseUnknown_var& features) override;
};
