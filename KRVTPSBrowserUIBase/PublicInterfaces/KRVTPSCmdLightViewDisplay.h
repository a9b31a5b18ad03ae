#pragma once

#include "KRVDialogAgent.h"
#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command that brings a light view into the current window: the view display, the camera
// reframed on its display area, and its clipping added to the window's. A view selected when
// the command starts is displayed at once; with nothing suitable selected the command ends.
class KRV_DFC_API KRVTPSCmdLightViewDisplay : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSCmdLightViewDisplay();

  // The first path of the current editor's selection as the agent's value when its leaf is a
  // view; 0.
  KRVStatusChangeRC Activate(KRVCommand* fromClient, KRVNotification* notification) override;
  // Level 0: "KRVTPSCmdLightViewDisplay"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  bool IsOtherResourceFile(int level = 0) const override;
  // One state, "pSelectState": the view agent and the accepted dialog agent.
  void BuildGraph() override;

  // The transition's action: displays the agent's view.
  bool DisplayView(void* data);

 protected:
  ~KRVTPSCmdLightViewDisplay() override;

 private:
  KRVPathElementAgent* _pTPSViewAgent;
  KRVDialogAgent* _pViewNotSelAgent;
};

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdLightViewDisplay(void* argument);
