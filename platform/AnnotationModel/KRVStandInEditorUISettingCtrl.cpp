/*
 * Holds one boolean for the process: SetOption writes it, GetOption of any instance reads it, and
 * a platform reset puts it back to false. Instances carry no state, so the option may be set
 * before or after Create.
 */
#include "KRVStandInEditorUISettingCtrl.h"

#include "KRVPlatformReset.h"

namespace {
bool g_Option = false;
const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, [] { g_Option = false; });
}  // namespace

const KRVMetaObject& KRVStandInEditorUISettingCtrl::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInEditorUISettingCtrl", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInEditorUISettingCtrl::Create() {
  return new KRVStandInEditorUISettingCtrl;
}

void KRVStandInEditorUISettingCtrl::SetOption(bool option) {
  g_Option = option;
}

HRESULT KRVStandInEditorUISettingCtrl::GetOption(bool& option) {
  option = g_Option;
  return S_OK;
}
