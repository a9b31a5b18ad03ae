#pragma once

#include "KRVIMBXPLMServices.h"

// The stand-in PLM services: every flag is off unless a test or a scene sets it.
class KRV_PLATFORM_API KRVStandInMBXPLMServices : public KRVIMBXPLMServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for MBX component 62.
  static KRVBaseUnknown* Create();
  static void SetFlags(bool lightMode, bool fullHighlight);
  static void SetBalloonsActivated(bool activated);
  static void SetLightFilterAllowed(bool allowed);

  // KRVIMBXPLMServices
  HRESULT IsLightMode(bool& lightMode) override;
  HRESULT IsLightFilterAllowed(bool& allowed) override;
  HRESULT IsLightFullHighlight(bool& fullHighlight) override;
  HRESULT AreBalloonsActivated(bool& activated) override;
  // A set's stream is its relation "Stream"; journaled ("GetSetStream", the set's name).
  HRESULT GetSetStream(KRVBaseUnknown* set, KRVBaseUnknown_var& stream) override;
};
