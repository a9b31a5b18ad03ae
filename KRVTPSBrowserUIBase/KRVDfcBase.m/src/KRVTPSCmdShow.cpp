#include "KRVTPSCmdShow.h"

#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVIMBXViewAndLightSetDisplay.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdShow";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSCmdShow);
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdShow(void*) {
  return KRVDfcCreate<KRVTPSCmdShow>();
}

KRVTPSCmdShow::KRVTPSCmdShow() : KRVTPSLightSetCommand(kClassName, ObtainLightDisplay()) {}

void KRVTPSCmdShow::Act(KRVITPSSet*) {
  // The pick only has to lead to a set; the services' operation takes no argument.
  if (KRVIMBXViewAndLightSetDisplay* display = Services<KRVIMBXViewAndLightSetDisplay>())
    display->Show();
}
