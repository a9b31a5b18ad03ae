#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVVar.h"

// TPS component 11, the geometry-feature services: the features a selected face comes from.
class KRVITPSFeaturesBehindSurface : public KRVInterface<KRVITPSFeaturesBehindSurface> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSFeaturesBehindSurface"}; }
  // A face of a model ("KRVModelSurface") seen under `father` in its path: appends its features.
  virtual HRESULT GetFeaturesOfModelSurface(KRVBaseUnknown* surface, KRVBaseUnknown* father,
                                            KRVListValKRVBaseUnknown_var& features) = 0;
  // Any other face: appends its features.
  virtual HRESULT GetFeaturesOfSurface(KRVBaseUnknown* surface,
                                       KRVListValKRVBaseUnknown_var& features) = 0;
};

using KRVITPSFeaturesBehindSurface_var = KRVVar<KRVITPSFeaturesBehindSurface>;
