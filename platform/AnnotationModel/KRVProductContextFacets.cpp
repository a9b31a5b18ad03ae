// The facets of a light capture's product context: what its light object records and its
// external links to the product structure.
#include "KRVIMBXCaptureCompExtLinks.h"
#include "KRVITPSLightObject.h"
#include "KRVStandInFacet.h"
#include "KRVStandInProductContext.h"
#include "KRVStandInRoles.h"

namespace {

// Appends raw pointers to lists owned through shared_ptr. No ownership passes to the caller, so
// each pointer is good only while some shared_ptr still holds its list. Entries already in `out`
// stay.
void Borrow(const std::vector<std::shared_ptr<KRVRawCollint>>& lists,
            std::vector<const KRVRawCollint*>& out) {
  for (const std::shared_ptr<KRVRawCollint>& list : lists) out.push_back(list.get());
}

class LightObject final : public KRVStandInFacetOf<KRVITPSLightObject> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSLightObject
  HRESULT GetProductContextFlag(bool& productContext) override {
    if (Fails("GetProductContextFlag")) return E_FAIL;
    // Written only past the failure check, so on E_FAIL the caller's flag keeps its value.
    productContext = KRVStandInProductContext::Of(Owner())._ProductContext;
    return S_OK;
  }
  HRESULT GetHiddenGeometry(std::vector<const KRVRawCollint*>& geometry) override {
    if (Fails("GetHiddenGeometry")) return E_FAIL;
    Borrow(KRVStandInProductContext::Of(Owner())._HiddenGeometry, geometry);
    return S_OK;
  }
  HRESULT GetShownGeometry(std::vector<const KRVRawCollint*>& geometry) override {
    if (Fails("GetShownGeometry")) return E_FAIL;
    Borrow(KRVStandInProductContext::Of(Owner())._ShownGeometry, geometry);
    return S_OK;
  }
};

// The favorite context is the relations "FavoriteDescriptor" and "FavoriteInstance" (E_FAIL when
// told to fail "GetFavoriteContext"); the rest are the relations of their names.
class CompExtLinks final : public KRVStandInFacetOf<KRVIMBXCaptureCompExtLinks> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXCaptureCompExtLinks
  HRESULT GetFavoriteContext(KRVBaseUnknown_var& descriptor,
                             KRVBaseUnknown_var& instance) override {
    // Journaled ahead of the failure check, so a call told to fail leaves a trace too.
    Journal("GetFavoriteContext");
    // Both outputs are emptied before the failure check, so E_FAIL does not leave an earlier
    // context in them.
    descriptor = nullptr;
    instance = nullptr;
    if (Fails("GetFavoriteContext")) return E_FAIL;
    descriptor = KRVBaseUnknown_var(Owner().First(KRVStandInRole::FavoriteDescriptor));
    instance = KRVBaseUnknown_var(Owner().First(KRVStandInRole::FavoriteInstance));
    // One half is enough for S_OK: a descriptor with a null instance still succeeds. S_FALSE means
    // that both are null.
    return descriptor || instance ? S_OK : S_FALSE;
  }
  HRESULT GetLinkedComponents(KRVListValKRVBaseUnknown_var& components) override {
    return Append(KRVStandInRole::LinkedComponents, "GetLinkedComponents", components);
  }
  HRESULT GetKeptObjects(KRVListValKRVBaseUnknown_var& objects) override {
    return Append(KRVStandInRole::KeptObjects, "GetKeptObjects", objects);
  }
  HRESULT GetKeptPaths(std::vector<KRVPathElement_var>& paths) override {
    if (Fails("GetKeptPaths")) return E_FAIL;
    // An entry that gives no KRVPathElement_var is skipped without failing the call: three related
    // objects, one of them not a path, give two paths and S_OK.
    for (const KRVBaseUnknown_var& path : Owner().Related(KRVStandInRole::KeptPaths))
      if (KRVPathElement_var kept{path}) paths.push_back(kept);
    return S_OK;
  }

 private:
  // The operation name selects the failure and the role selects the relation. Objects are added
  // after whatever `out` already holds, and an empty relation gives S_OK with nothing added.
  HRESULT Append(const char* role, const char* operation, KRVListValKRVBaseUnknown_var& out) {
    if (Fails(operation)) return E_FAIL;
    for (const KRVBaseUnknown_var& object : Owner().Related(role)) out.Append(object);
    return S_OK;
  }
};

// These objects register the two facets as they are constructed during static initialization;
// without them the classes above would be unused.
const KRVStandInFacetRegistration<LightObject> g_LightObject;
const KRVStandInFacetRegistration<CompExtLinks> g_CompExtLinks;

}  // namespace
