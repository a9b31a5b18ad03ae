// The structure navigation facet: an object's parent is its "Parent" relation.
#include "KRVIImmObjectNavigate.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

class ImmObjectNavigate final : public KRVStandInFacetOf<KRVIImmObjectNavigate> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIImmObjectNavigate
  HRESULT GetParent(KRVBaseUnknown** parent) override {
    if (!parent) return E_INVALIDARG;
    *parent = nullptr;
    // Tested after the output is nulled, so a caller that gets E_FAIL also finds null there.
    if (Fails("GetParent")) return E_FAIL;
    KRVBaseUnknown* above = Owner().First(KRVStandInRole::Parent);
    if (!above) return S_FALSE;
    // The pointer from First is used as borrowed; the reference the caller will release is taken
    // here.
    above->AddRef();
    *parent = above;
    return S_OK;
  }
};

const KRVStandInFacetRegistration<ImmObjectNavigate> g_ImmObjectNavigate;

}  // namespace
