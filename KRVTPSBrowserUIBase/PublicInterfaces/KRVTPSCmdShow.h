#pragma once

#include "KRVTPSLightSetCommand.h"

// The command behind the show header of light sets: once a pick leads to a light set, it asks the
// light display services to show what is selected.
class KRV_DFC_API KRVTPSCmdShow : public KRVTPSLightSetCommand {
 public:
  KRVTPSCmdShow();

 protected:
  ~KRVTPSCmdShow() override = default;
  void Act(KRVITPSSet* set) override;
};

// The factory of the command dictionary; null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdShow(void*);
