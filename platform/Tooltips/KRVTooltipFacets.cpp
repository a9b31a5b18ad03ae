// The tooltip facets of model objects.
#include "KRVI3DMTooltipItemProvider.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

// An item provider whose items are the owner's "TooltipItems" relation.
class TooltipItemProvider final : public KRVStandInFacetOf<KRVI3DMTooltipItemProvider> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVI3DMTooltipItemProvider
  HRESULT GetTooltipItems(KRVListValKRVBaseUnknown_var& items) override {
    if (Fails("GetTooltipItems")) return E_FAIL;
    for (const KRVBaseUnknown_var& item : Owner().Related(KRVStandInRole::TooltipItems))
      items.Append(item);
    return S_OK;
  }
};

const KRVStandInFacetRegistration<TooltipItemProvider> g_TooltipItemProvider;

}  // namespace
