#pragma once

#include "KRVDialogAgent.h"
#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command that displays a capture in the current window: the capture services of its kind
// make the window what the capture records, and a popup tells what was wrong with its product
// context. A capture selected when the command starts is displayed at once; with nothing
// suitable selected the command ends without effect. Undoing or redoing the display lets the
// capture services update.
class KRV_DFC_API KRVTPSCmdCaptureDisplay : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSCmdCaptureDisplay();

  // The base activation, then the first selected path as the agent's value when its leaf is a
  // capture.
  KRVStatusChangeRC Activate(KRVCommand* fromClient, KRVNotification* notification) override;
  // Tells the capture services the display used after an undo or a redo.
  KRVCommandGlobalUndo* GetGlobalUndo() override;
  // Level 0: "KRVTPSCmdCaptureDisplay"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  bool IsOtherResourceFile(int level = 0) const override;
  // One state, "pSelectState": the capture agent, whose value ends the command with the
  // display, and the accepted dialog agent, which ends it without.
  void BuildGraph() override;

  // The transition's action: displays the agent's capture and shows its status.
  bool DisplayCapture(void* data);

 protected:
  // Hands the agents to the delayed destruction.
  ~KRVTPSCmdCaptureDisplay() override;

 private:
  KRVPathElementAgent* _pTPSCaptureAgent;
  KRVDialogAgent* _pNotOneCaptureAgent;
  // Whether the display went through the light capture services.
  bool _LightCaptureDisplayed;
};

// The factory of the command dictionary (its argument is not read). Null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdCaptureDisplay(void* argument);
