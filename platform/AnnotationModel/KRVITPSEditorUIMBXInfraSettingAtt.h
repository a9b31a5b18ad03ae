#pragma once

#include "KRVVar.h"

// The editor's UI setting controller of the annotation application (the component
// "KRVTPSEditorUIMBXInfraSettingCtrl"): its boolean option.
class KRVITPSEditorUIMBXInfraSettingAtt : public KRVInterface<KRVITPSEditorUIMBXInfraSettingAtt> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSEditorUIMBXInfraSettingAtt"}; }
  virtual HRESULT GetOption(bool& option) = 0;
};

using KRVITPSEditorUIMBXInfraSettingAtt_var = KRVVar<KRVITPSEditorUIMBXInfraSettingAtt>;
