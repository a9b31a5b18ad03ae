#pragma once

#include <string_view>

#include "KRVExport.h"
#include "KRVString.h"
#include "KRVTypes.h"
#include "KRVUnicodeString.h"

// The host's resource catalogs: resources (icon names, ordered name lists) found by catalog
// name and key. Journal: "BuildResource" (catalog, key, with " (missing)" when not found).
class KRV_PLATFORM_API KRVRscCatalog {
 public:
  // S_OK with the resource of `key` in `catalog`; E_FAIL, `text` untouched, when the catalog
  // or the key is unknown.
  static HRESULT BuildResource(const KRVString& catalog, const KRVString& key,
                               KRVUnicodeString& text);

  // Stand-in control: the resources of the catalogs.
  static void SetResource(std::string_view catalog, std::string_view key, std::string_view text);
  static void Clear();
};
