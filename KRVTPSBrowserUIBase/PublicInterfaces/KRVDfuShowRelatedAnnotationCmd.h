#pragma once

#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command that shows the annotations related to the picked geometry, with their annotation
// sets, and hides every other annotation of the visible sets.
// One-shot: it takes the selected objects whose annotations are not all displayed, or waits for
// a pick, displays them, leaves the treated paths selected and ends.
class KRV_DFC_API KRVDfuShowRelatedAnnotationCmd : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDfuShowRelatedAnnotationCmd();

  // Valuates the agent from the editor's current selection instead of waiting for a pick: the
  // paths with something to display. 1 without an editor or a current selection, else 0.
  KRVStatusChangeRC Activate(KRVCommand* fromClient, KRVNotification* notification) override;
  // Level 0: "KRVDfuShowRelatedAnnotationCmd"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  // One state, "pSelectionState", with the selection agent and one transition to the end.
  void BuildGraph() override;

  // The transition's action: gathers the related annotations of every path of the agent, from
  // the last path to the first, shows them and their sets and hides the other annotations of
  // the visible sets below the root of the editor's active path, in one step, then adds the
  // paths to the current selection. False when the agent has no values or there is no editor or
  // current selection.
  bool ApplyToSelection(void* data);

 protected:
  // Hands the agent to the delayed destruction.
  ~KRVDfuShowRelatedAnnotationCmd() override;

 private:
  KRVPathElementAgent* _pSelAgent;
};

// The factory of the command dictionary (its argument is not read). Null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuShowRelatedAnnotationCmd(void* argument);
