// The product-structure facets of model objects: occurrences and their children, representation
// references, the document of a linkable object and its DMU controller.
#include "KRVIDMUController.h"
#include "KRVILinkableObject.h"
#include "KRVIPLMNavOccurrence.h"
#include "KRVIPLMNavRepOccurrence.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

// Answers the first object of a role as a new reference: S_OK, or `none` and null.
HRESULT FirstOf(const KRVStandInObject& owner, const char* role, KRVBaseUnknown** out,
                HRESULT none) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  KRVBaseUnknown* found = owner.First(role);
  if (!found) return none;
  found->AddRef();
  *out = found;
  return S_OK;
}

// The children are the tree's children that are occurrences.
class Occurrence final : public KRVStandInFacetOf<KRVIPLMNavOccurrence> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavOccurrence
  HRESULT GetChildren(KRVListValKRVBaseUnknown_var& children) override {
    if (Fails("GetChildren")) return E_FAIL;
    for (const KRVBaseUnknown_var& child : Owner().Related(KRVStandInRole::Children))
      if (KRVIPLMNavOccurrence_var(child) || KRVIPLMNavRepOccurrence_var(child))
        children.Append(child);
    return S_OK;
  }
};

// The reference is the "RepReference" relation.
class RepOccurrence final : public KRVStandInFacetOf<KRVIPLMNavRepOccurrence> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavRepOccurrence
  HRESULT GetRepReference(KRVIPLMNavRepReference** reference) override {
    if (!reference) return E_INVALIDARG;
    *reference = nullptr;
    KRVBaseUnknown* found = Owner().First(KRVStandInRole::RepReference);
    return found ? KRVQuery(found, reference) : E_FAIL;
  }
};

class RepReference final : public KRVStandInFacetOf<KRVIPLMNavRepReference> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
};

// The document is the "Document" relation.
class Linkable final : public KRVStandInFacetOf<KRVILinkableObject> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVILinkableObject
  HRESULT GetDocument(KRVBaseUnknown** document) override {
    if (Fails("GetDocument")) return E_FAIL;
    return FirstOf(Owner(), KRVStandInRole::Document, document, S_FALSE);
  }
};

// Journals its brackets ("DMUOpen", "DMUClose").
class DMUController final : public KRVStandInFacetOf<KRVIDMUController> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIDMUController
  HRESULT Open() override {
    Journal("DMUOpen");
    return Fails("Open") ? E_FAIL : S_OK;
  }
  HRESULT Close() override {
    Journal("DMUClose");
    return Fails("Close") ? E_FAIL : S_OK;
  }
};

const KRVStandInFacetRegistration<Occurrence> g_Occurrence;
const KRVStandInFacetRegistration<RepOccurrence> g_RepOccurrence;
const KRVStandInFacetRegistration<RepReference> g_RepReference;
const KRVStandInFacetRegistration<Linkable> g_Linkable;
const KRVStandInFacetRegistration<DMUController> g_DMUController;

}  // namespace
