/*
 * Registers a command, together with its factory function, under its class name. When the command
 * acts on a set, it switches that set's display off through SwitchSetDisplay.
 */
#include "KRVTPSCmdDisableDisplay.h"

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdDisableDisplay";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSCmdDisableDisplay);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdDisableDisplay(void*) {
  return KRVDfcCreate<KRVTPSCmdDisableDisplay>();
}

KRVTPSCmdDisableDisplay::KRVTPSCmdDisableDisplay()
    : KRVTPSLightSetCommand(kClassName, ObtainUIServices()) {}

void KRVTPSCmdDisableDisplay::Act(KRVITPSSet* set) {
  SwitchSetDisplay(set, false);
}
