// The facets of result features: a light annotation's way to its result container, the
// container's removals and the result set's update, and the kinds of light objects the host
// knows only by their identifiers.
#include <string>

#include "KRVIMBXResultSet.h"
#include "KRVITPSLight.h"
#include "KRVITPSLightKind677BC327.h"
#include "KRVITPSLightKind9120ACFC.h"
#include "KRVITPSLightKind98FC1100.h"
#include "KRVITPSLightKindCF117DD4.h"
#include "KRVITPSResultContainer.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

class Light final : public KRVStandInFacetOf<KRVITPSLight> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSLight
  // The container the object's back-link names; a null entry of the role stands for a host
  // that answers S_OK without a container.
  HRESULT GetResultContainer(KRVITPSResultContainer** container) override {
    if (!container) return E_INVALIDARG;
    *container = nullptr;
    if (Fails("GetResultContainer")) return E_FAIL;
    const auto related = Owner().Related(KRVStandInRole::ResultContainer);
    if (related.empty()) return E_FAIL;
    if (!related.front()) return S_OK;
    return KRVQuery(related.front().get(), container);
  }
  // The value "BubbleWanted" (1 unless set).
  HRESULT IsBubbleWanted(bool& wanted) override {
    if (Fails("IsBubbleWanted")) return E_FAIL;
    wanted = Owner().Value("BubbleWanted").value_or(1.0) != 0.0;
    return S_OK;
  }
};

// Each removal journals its order and the object ("ResultRemove", container, "13 Light.1") and
// takes the object out of the container's members when it is one.
class ResultContainer final : public KRVStandInFacetOf<KRVITPSResultContainer> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSResultContainer
  HRESULT Remove7(KRVBaseUnknown* object) override { return Remove(7, object); }
  HRESULT Remove10(KRVBaseUnknown* object) override { return Remove(10, object); }
  HRESULT Remove13(KRVBaseUnknown* object) override { return Remove(13, object); }
  HRESULT Remove16(KRVBaseUnknown* object) override { return Remove(16, object); }
  HRESULT Remove26(KRVBaseUnknown* object) override { return Remove(26, object); }
  HRESULT Remove29(KRVBaseUnknown* object) override { return Remove(29, object); }

 private:
  HRESULT Remove(int order, KRVBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    if (Fails("ResultRemove")) return E_FAIL;
    KRVStandInObject* member = KRVStandInObject::From(object);
    Journal("ResultRemove", std::to_string(order) + " " + (member ? member->Name() : "?"));
    // The back-link first: the member may go with the container's reference.
    if (member) member->SetRelated(KRVStandInRole::ResultContainer, nullptr);
    Owner().Unlink(KRVStandInRole::Members, object);
    return S_OK;
  }
};

class ResultSet final : public KRVStandInFacetOf<KRVIMBXResultSet> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXResultSet
  HRESULT Update() override {
    if (Fails("ResultSetUpdate")) return E_FAIL;
    Journal("ResultSetUpdate");
    return S_OK;
  }
};

template <class I>
class Kind final : public KRVStandInFacetOf<I> {
 public:
  using KRVStandInFacetOf<I>::KRVStandInFacetOf;
};

const KRVStandInFacetRegistration<Light> g_Light;
const KRVStandInFacetRegistration<ResultContainer> g_ResultContainer;
const KRVStandInFacetRegistration<ResultSet> g_ResultSet;
const KRVStandInFacetRegistration<Kind<KRVITPSLightKindCF117DD4>> g_KindCF117DD4;
const KRVStandInFacetRegistration<Kind<KRVITPSLightKind98FC1100>> g_Kind98FC1100;
const KRVStandInFacetRegistration<Kind<KRVITPSLightKind677BC327>> g_Kind677BC327;
const KRVStandInFacetRegistration<Kind<KRVITPSLightKind9120ACFC>> g_Kind9120ACFC;

}  // namespace
