#pragma once

#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command behind the enable-display and disable-display headers. It turns the display of
// the selected annotation sets, views, captures and annotations on or off, or, for a selected
// product or part, of the annotation sets directly under it. One-shot: it takes the objects
// selected when it starts, or waits for a pick, changes them through the display facet
// services, leaves the treated paths selected and ends.
class KRV_DFC_API KRVDfuEnableDisableDisplayCmd : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // True enables display, false disables it.
  explicit KRVDfuEnableDisableDisplayCmd(bool enable);

  // Valuates the agent from the editor's current selection instead of waiting for a pick:
  // the paths that resolve to displayable objects or to a PLM object. 1 without an editor or
  // a current selection, else 0.
  KRVStatusChangeRC Activate(KRVCommand* fromClient, KRVNotification* notification) override;
  // Level 0: "KRVDfuEnableDisableDisplayCmd"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  // One state, "pSelectionState", with the selection agent and one transition to the end.
  void BuildGraph() override;

  // The transition's action: enables or disables the objects of every path of the agent,
  // from the last path to the first, then adds the paths to the current selection. False
  // when the agent has no values or there is no editor or current selection.
  bool ApplyToSelection(void* data);

 protected:
  // Hands the agent to the delayed destruction.
  ~KRVDfuEnableDisableDisplayCmd() override;

 private:
  KRVPathElementAgent* _pSelAgent;
  bool _Enable;
};

// The factory of the command dictionary: enables when `argument` is not null (its content
// is not read), disables otherwise. Null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuEnableDisableDisplayCmd(void* argument);
