#pragma once

#include "KRVIMBXLightTexts.h"

// The stand-in light-annotation text services (MBX 68): the objects of the annotation's
// LightSpecialText relation. Journal: "GetSpecialTextObjects" (LightTexts, annotation).
class KRV_PLATFORM_API KRVStandInLightTexts : public KRVIMBXLightTexts {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();

  // KRVIMBXLightTexts
  HRESULT GetSpecialTextObjects(KRVBaseUnknown* annotation, KRVITPSList** objects) override;

 private:
  KRVStandInLightTexts() = default;
};
