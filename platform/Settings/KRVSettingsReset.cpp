#include "KRVMsgCatalog.h"
#include "KRVPlatformReset.h"
#include "KRVSettingRepository.h"

// Settings: no repository, no preference, no catalog text.
namespace {
void ResetSettings() {
  KRVSettingRepository::RemoveAll();
  KRVSysPreferenceRepository::RemoveAll();
  KRVMsgCatalog::Clear();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetSettings);
}  // namespace
