// The placement facet of product-structure entities: the twelve coefficients of the placement
// (a 3x3 matrix column by column, then the translation) are the owner's values "Position.0" to
// "Position.11"; a value that is not set is the identity's.
#include <array>
#include <string>

#include "KRVIPLMNavEntityPosition.h"
#include "KRVStandInFacet.h"

namespace {

class EntityPosition final : public KRVStandInFacetOf<KRVIPLMNavEntityPosition> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavEntityPosition
  HRESULT GetPosition(KRVMathTransformation& position) override {
    if (Fails("GetPosition")) return E_FAIL;
    std::array<double, 12> coefficients = KRVMathTransformation().GetCoef();
    for (size_t i = 0; i < coefficients.size(); ++i)
      if (std::optional<double> value = Owner().Value("Position." + std::to_string(i)))
        coefficients[i] = *value;
    position.SetCoef(coefficients);
    return S_OK;
  }
};

const KRVStandInFacetRegistration<EntityPosition> g_EntityPosition;

}  // namespace
