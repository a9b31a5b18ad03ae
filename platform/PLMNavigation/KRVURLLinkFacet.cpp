// The URL facet of model objects: the owner's texts "URL1", "URL2", ... in order, up to the first
// number that is missing.
#include <string>

#include "KRVIDMUURLLink.h"
#include "KRVStandInFacet.h"

namespace {

class URLLink final : public KRVStandInFacetOf<KRVIDMUURLLink> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIDMUURLLink
  HRESULT GetURLs(KRVListValKRVUnicodeString*& urls) override {
    urls = nullptr;
    if (Fails("GetURLs")) return E_FAIL;
    urls = new KRVListValKRVUnicodeString;
    for (int i = 1;; ++i) {
      std::optional<std::string> url = Owner().Text("URL" + std::to_string(i));
      if (!url) break;
      urls->Append(KRVUnicodeString(*url));
    }
    return S_OK;
  }
};

const KRVStandInFacetRegistration<URLLink> g_URLLink;

}  // namespace
