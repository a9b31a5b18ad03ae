#pragma once

#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command that shows the annotation tooltip of picked objects in the current viewer. It
// accepts only objects that have tooltip items (taking the selection as it is when the command
// starts), gathers the items of every picked path, in order, into one tooltip and hands it to
// the annotation set display controller of the viewer; then it ends.
class KRV_DFC_API KRVDfuDisplayTooltipCmd : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDfuDisplayTooltipCmd();

  // Level 0: "KRVDfuDisplayTooltipCmd"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  // One state, "pSelectionState", with the selection agent, a client of the current selection,
  // and one transition to the end.
  void BuildGraph() override;

  // The agent's acquisition filter: true when one of its values has tooltip item providers.
  bool HasTooltip(KRVPathElementAgent& agent);
  // The transition's action: one tooltip of the providers of every value, in order, shown in
  // the current viewer.
  bool DisplayTooltip(void* data);

 protected:
  // Hands the agent to the delayed destruction.
  ~KRVDfuDisplayTooltipCmd() override;

 private:
  KRVPathElementAgent* _pSelAgent = nullptr;
};

// The factory of the command dictionary; the argument is not read. Null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuDisplayTooltipCmd(void* argument);
