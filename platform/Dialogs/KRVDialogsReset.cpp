#include "KRVApplicationFrame.h"
#include "KRVDlgNotify.h"
#include "KRVDlgResources.h"
#include "KRVDlgScreen.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVPlatformReset.h"

// Dialogs: the main window and the boxes parented to it are destroyed, no blocking box is
// remembered, the resource files are empty, and the stand-in user answers notifications "OK".
namespace {
void ResetDialogs() {
  KRVFrmDelayedDestruction::Run();
  KRVApplicationFrame::Reset();
  KRVFrmDelayedDestruction::Run();
  KRVDlgScreen::ClearBlockedBoxes();
  KRVDlgNotify::SetDefaultAnswer("OK");
  KRVDlgResources::Clear();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetDialogs);
}  // namespace
