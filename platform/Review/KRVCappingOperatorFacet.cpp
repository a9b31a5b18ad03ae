// The review module's capping operator and the generic objects of the host.
#include "KRVIDriCappingOperator.h"
#include "KRVPlatformReset.h"
#include "KRVStandInFacet.h"
#include "KRVStandInObject.h"

namespace {

bool g_Offered = false;
// Puts the flag back to false on a platform reset, so an offer made earlier does not carry over.
const KRVPlatformResetRegistration g_Reset(KRV_PLATFORM_LAYER, [] { g_Offered = false; });

class CappingOperator final : public KRVStandInFacetOf<KRVIDriCappingOperator> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
};

const KRVStandInFacetRegistration<CappingOperator> g_CappingOperator;

}  // namespace

void KRVIDriCappingOperator::SetOffered(bool offered) {
  g_Offered = offered;
}

bool KRVIDriCappingOperator::IsOffered() {
  return g_Offered;
}

KRVBaseUnknown_var KRVCreateGenericObject(std::string_view lateType) {
  KRVVar<KRVStandInObject> object = KRVStandInObject::Create(lateType, lateType);
  // The flag is read once, at creation: SetOffered(true) must come before this call, and changing
  // it later leaves existing objects as they are. Other late types never get the facet here.
  if (lateType == "KRVDbcCappingOperator" && g_Offered) object->AddFacet("KRVIDriCappingOperator");
  return KRVBaseUnknown_var(object.get());
}
