#include "KRVFrmDelayedDestruction.h"
#include "KRVPlatformReset.h"
#include "KRVVidFraDialogBox.h"

// Tooltips: every box floating in a viewer is destroyed.
namespace {
void ResetTooltips() {
  KRVVidFraDialogBox::Reset();
  KRVFrmDelayedDestruction::Run();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetTooltips);
}  // namespace
