#pragma once

#include "KRVTPSLightSetCommand.h"

// The command behind the show-all header of light sets: once a pick leads to a light set, it asks
// the light display services to show every light annotation.
class KRV_DFC_API KRVTPSCmdShowAll : public KRVTPSLightSetCommand {
 public:
  KRVTPSCmdShowAll();

  // Level 0: "KRVTPSCmdShowAll"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;

 protected:
  ~KRVTPSCmdShowAll() override = default;
  void Act(KRVITPSSet* set) override;
};

// The factory of the command dictionary; null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdShowAll(void*);
