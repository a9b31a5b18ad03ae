// The facets through which selected geometry and specification objects lead to what is
// highlighted with them: sub-nodes and their components, threads, and the children of a
// specification object.
#include "KRVIDescendants.h"
#include "KRVISpecObject.h"
#include "KRVITPSSubNode.h"
#include "KRVITPSThread.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

class SubNode final : public KRVStandInFacetOf<KRVITPSSubNode> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSSubNode
  HRESULT GetComponents(KRVITPSList** components) override {
    return KRVStandInAnswers::ListOf(Owner(), "GetComponents", KRVStandInRole::SubNodeComponents,
                                     components);
  }
};

// The Descendants relation; a null entry is an empty place.
class Descendants final : public KRVStandInFacetOf<KRVIDescendants> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIDescendants
  HRESULT GetNumberOfChildren(int& count) override {
    if (Fails("GetNumberOfChildren")) return E_FAIL;
    count = static_cast<int>(Owner().Related(KRVStandInRole::Descendants).size());
    return S_OK;
  }
  HRESULT GetChildAt(int position, KRVBaseUnknown** child) override {
    if (!child) return E_INVALIDARG;
    *child = nullptr;
    const auto children = Owner().Related(KRVStandInRole::Descendants);
    if (position < 1 || position > static_cast<int>(children.size())) return E_INVALIDARG;
    *child = children[position - 1].get();
    if (*child) (*child)->AddRef();
    return S_OK;
  }
};

template <class I>
class Marker final : public KRVStandInFacetOf<I> {
 public:
  using KRVStandInFacetOf<I>::KRVStandInFacetOf;
};

const KRVStandInFacetRegistration<SubNode> g_SubNode;
const KRVStandInFacetRegistration<Descendants> g_Descendants;
const KRVStandInFacetRegistration<Marker<KRVITPSThread>> g_Thread;
const KRVStandInFacetRegistration<Marker<KRVISpecObject>> g_SpecObject;

}  // namespace
