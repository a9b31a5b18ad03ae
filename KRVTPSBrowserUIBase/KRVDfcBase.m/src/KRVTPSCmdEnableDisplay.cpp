/*
 * Registers a command, together with its factory function, under its class name. When the command
 * acts on a set, it switches that set's display on through SwitchSetDisplay.
 */
#include "KRVTPSCmdEnableDisplay.h"

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdEnableDisplay";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSCmdEnableDisplay);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdEnableDisplay(void*) {
  return KRVDfcCreate<KRVTPSCmdEnableDisplay>();
}

KRVTPSCmdEnableDisplay::KRVTPSCmdEnableDisplay()
    : KRVTPSLightSetCommand(kClassName, ObtainUIServices()) {}

void KRVTPSCmdEnableDisplay::Act(KRVITPSSet* set) {
  SwitchSetDisplay(set, true);
}
