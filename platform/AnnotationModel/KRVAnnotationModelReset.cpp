#include "KRVMBXSetVisuStateMngtSingl.h"
#include "KRVPlatformReset.h"
#include "KRVStandInClashManagement.h"
#include "KRVStandInLinkedLightServices.h"
#include "KRVStandInMBXNameServices.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInMCXServices.h"
#include "KRVStandInTPSUIServices.h"
#include "KRVStandInTPSViewAxis.h"
#include "KRVTPSCheckProject.h"

// The annotation model: no committed filter chain, no set in the session, every project switch
// off, an empty set cache, the clash management succeeding, the PLM services outside the light mode
// without balloons, the identity view axis, the assembly services available, the linked light
// services answering their searches.
namespace {
void ResetAnnotationModel() {
  KRVStandInMBXNameServices::Reset();
  KRVStandInTPSUIServices::ClearSessionSets();
  KRVTPSProjectSwitches::Clear();
  KRVStandInClashManagement::SetResult(S_OK);
  KRVStandInMBXPLMServices::SetFlags(false, false);
  KRVStandInMBXPLMServices::SetBalloonsActivated(false);
  KRVStandInMBXPLMServices::SetLightFilterAllowed(false);
  KRVStandInTPSViewAxis::Reset();
  KRVStandInMCXServices::SetAvailable(true);
  KRVMBXSetVisuStateMngtSingl::Reset();
  KRVStandInLinkedLightServices::SetSearch(KRVStandInLinkedLightServices::Search::Answer);
}

const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, &ResetAnnotationModel);
}  // namespace
