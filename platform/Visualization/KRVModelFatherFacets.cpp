// The graphic properties and the model fathers of model objects.
#include <string>

#include "KRVIGraphicProperties.h"
#include "KRVIModelFather.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

// The state is the object's value "GraphicState" (0 until set). Journal: "SetGraphicState".
class GraphicProperties final : public KRVStandInFacetOf<KRVIGraphicProperties> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIGraphicProperties
  HRESULT SetState(int state) override {
    if (Fails("SetState")) return E_FAIL;
    Journal("SetGraphicState", std::to_string(state));
    Owner().SetValue("GraphicState", state);
    return S_OK;
  }
  HRESULT GetState(int& state) override {
    if (Fails("GetState")) return E_FAIL;
    state = static_cast<int>(Owner().Value("GraphicState").value_or(0.0));
    return S_OK;
  }
};

// The fathers are the object's parent in the tree and every other set that holds it.
class ModelFather final : public KRVStandInFacetOf<KRVIModelFather> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIModelFather
  HRESULT GetFathers(KRVListValKRVBaseUnknown_var& fathers) override {
    if (Fails("GetFathers")) return E_FAIL;
    KRVBaseUnknown* parent = Owner().First(KRVStandInRole::Parent);
    if (parent) fathers.Append(KRVBaseUnknown_var(parent));
    for (const KRVBaseUnknown_var& set : Owner().Related(KRVStandInRole::InSets))
      if (set.get() != parent) fathers.Append(set);
    return S_OK;
  }
};

const KRVStandInFacetRegistration<GraphicProperties> g_GraphicProperties;
const KRVStandInFacetRegistration<ModelFather> g_ModelFather;

}  // namespace
