#pragma once

#include "KRVTPSLightSetCommand.h"

// The command behind the enable-display header of light sets: it switches the display of the
// picked light set's annotation set on, through the display facet services when the refinement
// switch is on, else through the annotation UI services of the update manager, whose lists it
// then rebuilds.
class KRV_DFC_API KRVTPSCmdEnableDisplay : public KRVTPSLightSetCommand {
 public:
  KRVTPSCmdEnableDisplay();

 protected:
  ~KRVTPSCmdEnableDisplay() override = default;
  void Act(KRVITPSSet* set) override;
};

// The factory of the command dictionary; null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdEnableDisplay(void*);
