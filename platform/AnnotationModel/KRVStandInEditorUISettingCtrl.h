#pragma once

#include "KRVITPSEditorUIMBXInfraSettingAtt.h"

// The stand-in editor UI setting controller, created by name (ComponentName); its option is
// false until a test or scene sets it, and is reset with the platform.
class KRV_PLATFORM_API KRVStandInEditorUISettingCtrl : public KRVITPSEditorUIMBXInfraSettingAtt {
 public:
  static constexpr const char* ComponentName = "KRVTPSEditorUIMBXInfraSettingCtrl";
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();
  static void SetOption(bool option);

  // KRVITPSEditorUIMBXInfraSettingAtt
  HRESULT GetOption(bool& option) override;
};
