#include "KRVPlatformReset.h"
#include "KRVStandInMCXServices.h"
#include "KRVStandInPLMServices.h"

// The annotation application: standard mode (no light annotations, no balloons), assembly
// services available.
namespace {
void ResetAnnotationModel() {
  KRVStandInPLMServices::Reset();
  KRVStandInMCXServices::SetAvailable(true);
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetAnnotationModel);
}  // namespace
