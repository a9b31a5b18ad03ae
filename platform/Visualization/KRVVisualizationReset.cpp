#include "KRVPlatformReset.h"
#include "KRVVisManager.h"

// The visualization: the visualization manager is there.
namespace {
void ResetVisualization() {
  KRVVisManager::SetAvailable(true);
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetVisualization);
}  // namespace
