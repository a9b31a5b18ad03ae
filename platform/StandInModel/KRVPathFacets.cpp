// The path facets of model objects.
#include <vector>

#include "KRVIBuildPath.h"
#include "KRVIPathAccess.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

// An object's path is the chain of its parents down to it ("Parent" relations), joined to the
// context at the deepest element they share.
class PathBuilder final : public KRVStandInFacetOf<KRVIBuildPath> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIBuildPath
  HRESULT BuildPath(KRVPathElement* context, KRVPathElement** path) override {
    if (!path) return E_INVALIDARG;
    *path = nullptr;
    if (Fails("BuildPath")) return E_FAIL;
    // Root first, the object last.
    std::vector<KRVBaseUnknown*> chain;
    for (KRVBaseUnknown* at = &Owner(); at;) {
      chain.insert(chain.begin(), at);
      KRVStandInObject* model = KRVStandInObject::From(at);
      at = model ? model->First(KRVStandInRole::Parent) : nullptr;
      if (chain.size() > 1000) return E_FAIL;  // a cycle of parents
    }
    std::vector<KRVBaseUnknown_var> elements;
    size_t below = 0;  // first chain index that the context does not give
    if (context && context->GetSize() > 0) {
      bool joined = false;
      for (int i = context->GetSize() - 1; i >= 0 && !joined; --i)
        for (size_t j = 0; j < chain.size() && !joined; ++j)
          if ((*context)[i] && (*context)[i]->IsEqual(chain[j])) {
            for (int k = 0; k <= i; ++k) elements.emplace_back((*context)[k]);
            below = j + 1;
            joined = true;
          }
      if (!joined) return E_FAIL;
    }
    for (size_t j = below; j < chain.size(); ++j) elements.emplace_back(chain[j]);
    *path = new KRVPathElement(std::move(elements));
    return S_OK;
  }
};

// The path object is the owner's "PathObject" relation.
class PathAccess final : public KRVStandInFacetOf<KRVIPathAccess> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPathAccess
  HRESULT GetPathObject(KRVBaseUnknown** pathObject) override {
    if (!pathObject) return E_INVALIDARG;
    *pathObject = nullptr;
    if (Fails("GetPathObject")) return E_FAIL;
    KRVBaseUnknown* found = Owner().First(KRVStandInRole::PathObject);
    if (!found) return S_FALSE;
    found->AddRef();
    *pathObject = found;
    return S_OK;
  }
};

const KRVStandInFacetRegistration<PathBuilder> g_PathBuilder;
const KRVStandInFacetRegistration<PathAccess> g_PathAccess;

}  // namespace
