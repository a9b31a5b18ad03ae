// The clipping factory the host gives an object (a standard annotation view): a clipping on the
// root path of the context it is asked for. Journal: "CreateClipping" (object, with section).
#include "KRVDbrClipping.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVIDriClippingFactory.h"
#include "KRVStandInFacet.h"

namespace {

class ClippingFactory final : public KRVStandInFacetOf<KRVIDriClippingFactory> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIDriClippingFactory
  HRESULT CreateClipping(KRVPathElement* context, unsigned char withSection,
                         KRVIDriClipping** clipping) override {
    if (!clipping) return E_INVALIDARG;
    *clipping = nullptr;
    Journal("CreateClipping", withSection ? "1" : "0");
    if (Fails("CreateClipping")) return E_FAIL;
    KRVPathElement_var root =
        KRVPathElement_var::Adopt(KRVDbrFilterAndClippingController::GetRootPath(context));
    *clipping = new KRVDbrClipping(root.get());
    return S_OK;
  }
};

const KRVStandInFacetRegistration<ClippingFactory> g_ClippingFactory;

}  // namespace
