/*
 * Registers a command that hides everything through the light display service once a pick has led
 * to a set. The service is obtained at construction and handed to the base class; if it is
 * missing, the action does nothing.
 */
#include "KRVTPSCmdHideAll.h"

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVIMBXViewAndLightSetDisplay.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdHideAll";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSCmdHideAll);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdHideAll(void*) {
  return KRVDfcCreate<KRVTPSCmdHideAll>();
}

KRVTPSCmdHideAll::KRVTPSCmdHideAll() : KRVTPSLightSetCommand(kClassName, ObtainLightDisplay()) {}

KRVString KRVTPSCmdHideAll::GetResourceFilename(int level) const {
  if (level == 0) return kClassName;
  // Level 1 becomes level 0 of the base, while a negative level is passed on unchanged.
  return KRVTPSLightSetCommand::GetResourceFilename(level > 0 ? level - 1 : level);
}

KRVString KRVTPSCmdHideAll::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVTPSLightSetCommand::GetResourceClass(level > 0 ? level - 1 : level);
}

void KRVTPSCmdHideAll::Act(KRVITPSSet*) {
  // The pick only has to lead to a set; the services' operation takes no argument.
  if (KRVIMBXViewAndLightSetDisplay* display = Services<KRVIMBXViewAndLightSetDisplay>())
    display->HideAll();
}
