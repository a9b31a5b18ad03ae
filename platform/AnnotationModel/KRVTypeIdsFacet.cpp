#include "KRVITPSTypeIds.h"
#include "KRVStandInFacet.h"

namespace {

// The identifiers are the object's texts "TypeId" and "SupertypeId"; one that is missing or
// not an identifier fails.
class TypeIds final : public KRVStandInFacetOf<KRVITPSTypeIds> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSTypeIds
  HRESULT GetTypeId(GUID& id) override { return Read("GetTypeId", "TypeId", id); }
  HRESULT GetSuperTypeId(GUID& id) override { return Read("GetSuperTypeId", "SupertypeId", id); }

 private:
  HRESULT Read(const char* operation, const char* key, GUID& id) const {
    if (Fails(operation)) return E_FAIL;
    std::optional<std::string> text = Owner().Text(key);
    std::optional<GUID> parsed = text ? KRVParseGuid(*text) : std::nullopt;
    if (!parsed) return E_FAIL;
    id = *parsed;
    return S_OK;
  }
};

const KRVStandInFacetRegistration<TypeIds> g_TypeIds;

}  // namespace
