#pragma once

#include "KRVIMBXPLMServices.h"

// The stand-in PLM services (MBX 62): the modes are process-wide stand-in state, all off at
// load and after the platform's reset.
class KRV_PLATFORM_API KRVStandInPLMServices : public KRVIMBXPLMServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();
  static void SetModes(bool light, bool balloons, bool fullHighlight);
  static void Reset() { SetModes(false, false, false); }

  // KRVIMBXPLMServices
  HRESULT IsLightMode(bool& light) override;
  HRESULT AreBalloonsActivated(bool& activated) override;
  HRESULT IsLightFullHighlight(bool& full) override;

 private:
  KRVStandInPLMServices() = default;
};
