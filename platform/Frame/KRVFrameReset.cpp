#include "KRV3DViewer.h"
#include "KRVAfrUILevelManager.h"
#include "KRVApplication.h"
#include "KRVContextualHelpHeader.h"
#include "KRVFrmContext.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmEditor.h"
#include "KRVFrmHostMode.h"
#include "KRVFrmLayout.h"
#include "KRVFrmObjectNames.h"
#include "KRVFrmUndoStack.h"
#include "KRVGetMaxSelectionMove.h"
#include "KRVPlatformReset.h"

// The frame: what waits for destruction is destroyed, no time-out, layout or current editor,
// the default workbench, the standard host mode below the phase-2 UI level, paths named
// plainly, nothing opened by the help, the default maximum selection count, no view mode kept
// in the settings, nothing to undo.
namespace {
void ResetFrame() {
  KRVFrmDelayedDestruction::Run();
  KRVApplication::Reset();
  KRVFrmLayout::SetCurrentLayout(nullptr);
  KRVFrmEditor::SetCurrentEditor(nullptr);
  KRVFrmContext::Reset();
  KRVFrmHostMode::Set(KRVFrmHostMode::Mode::Standard);
  KRVAfrUILevelManager::SetPhase2UILevel(false);
  KRVFrmObjectNames::SetNamer({});
  KRVContextualHelpHeader::ClearOpened();
  KRVMaxSelectionMove::Reset();
  KRVResetViewModeSetting();
  KRVFrmUndoStack::Clear();
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetFrame);
}  // namespace
