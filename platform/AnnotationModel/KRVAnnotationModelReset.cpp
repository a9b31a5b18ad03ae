#include "KRVPlatformReset.h"
#include "KRVStandInMBXNameServices.h"
#include "KRVStandInTPSUIServices.h"

// The annotation model: no committed filter chain, no set in the session.
namespace {
void ResetAnnotationModel() {
  KRVStandInMBXNameServices::Reset();
  KRVStandInTPSUIServices::ClearSessionSets();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetAnnotationModel);
}  // namespace
