#pragma once

#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command that removes light annotation objects from the result features that hold them.
// For each selected (or picked) light object it takes the object out of the current selection,
// removes it from its result container through the removal of every kind the object has, lets
// the result set update and refreshes the object's visualization. One-shot: it always ends
// after one valuation of its agent.
class KRV_DFC_API KRVTPSCmdDeleteResultFeature : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSCmdDeleteResultFeature();

  // Level 0: "KRVTPSCmdDeleteResultFeature"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  // One state, "pSelectState", with the agent "TPSSelAgent" on light annotations, a client of
  // the current selection, and one transition to the end.
  void BuildGraph() override;

  // The transition's action: removes every light object of the agent's values, from the first
  // to the last. Always true.
  bool ApplyToSelection(void* data);

 protected:
  // Hands the agent to the delayed destruction.
  ~KRVTPSCmdDeleteResultFeature() override;

 private:
  KRVPathElementAgent* _pSelAgent;
};

// The factory of the command dictionary (its argument is not read). Null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdDeleteResultFeature(void* argument);
