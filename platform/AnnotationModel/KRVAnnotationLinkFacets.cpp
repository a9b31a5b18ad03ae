// The facet by which a geometric cell knows the annotations linked to it ("LinkedTPS").
#include "KRVITPSLinkedTPSOfCell.h"
#include "KRVStandInFacet.h"
#include "KRVStandInList.h"
#include "KRVStandInRoles.h"

namespace {

class LinkedTPSOfCell final : public KRVStandInFacetOf<KRVITPSLinkedTPSOfCell> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSLinkedTPSOfCell
  HRESULT GetLinkedTPS(KRVITPSList** annotations) override {
    if (!annotations) return E_INVALIDARG;
    *annotations = nullptr;
    if (Fails("GetLinkedTPS")) return E_FAIL;
    Journal("GetLinkedTPS");
    *annotations = KRVStandInList::Make(Owner().Related(KRVStandInRole::LinkedTPS));
    return S_OK;
  }
};

const KRVStandInFacetRegistration<LinkedTPSOfCell> g_LinkedTPSOfCell;

}  // namespace
