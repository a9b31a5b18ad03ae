#include "KRVDbrFilterAndClippingController.h"
#include "KRVPlatformReset.h"

// The review module: no removal of filter and clipping recorded.
namespace {
void ResetReview() {
  KRVDbrFilterAndClippingController::Reset();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetReview);
}  // namespace
