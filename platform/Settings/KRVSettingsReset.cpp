#include "KRVMsgCatalog.h"
#include "KRVPlatformReset.h"
#include "KRVRscCatalog.h"
#include "KRVSettingRepository.h"

// Settings: no repository, no preference, no catalog text or resource.
namespace {
void ResetSettings() {
  KRVSettingRepository::RemoveAll();
  KRVSysPreferenceRepository::RemoveAll();
  KRVMsgCatalog::Clear();
  KRVRscCatalog::Clear();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetSettings);
}  // namespace
