#pragma once

#include "KRVIPLMNavSwitchServices.h"

// The stand-in switch services: a product's tessellated document is its relation
// "TessellatedDocument". Journaled ("GetTessellatedDocument", the product's name, the load
// flag).
class KRV_PLATFORM_API KRVStandInPLMNavSwitch : public KRVIPLMNavSwitchServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* ComponentName = "KRVPLMNavSwitchServices";
  // The creator the named-component registry holds.
  static KRVBaseUnknown* Create();

  // KRVIPLMNavSwitchServices
  HRESULT GetTessellatedDocument(KRVIPLMNavProvider* product, KRVBaseUnknown** document,
                                 int& load) override;
};
