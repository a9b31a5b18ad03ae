#pragma once

#include "KRVTPSLightSetCommand.h"

// The command behind the hide-all header of light sets: once a pick leads to a light set, it asks
// the light display services to hide every light annotation.
class KRV_DFC_API KRVTPSCmdHideAll : public KRVTPSLightSetCommand {
 public:
  KRVTPSCmdHideAll();

  // Level 0: "KRVTPSCmdHideAll"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;

 protected:
  ~KRVTPSCmdHideAll() override = default;
  void Act(KRVITPSSet* set) override;
};

// The factory of the command dictionary; null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdHideAll(void*);
