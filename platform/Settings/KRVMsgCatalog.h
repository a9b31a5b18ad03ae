#pragma once

#include <map>
#include <string>
#include <string_view>

#include "KRVExport.h"
#include "KRVString.h"
#include "KRVUnicodeString.h"

// The host's message catalogs: texts found by catalog name and key. A text may hold the
// parameter markers "/P1" to "/P9", replaced by the parameters given to BuildMessage.
class KRV_PLATFORM_API KRVMsgCatalog {
 public:
  // The text of `key` in `catalog` with its parameters put in; `defaultText` when the catalog
  // or the key is unknown. `parameters` holds `parameterCount` texts (may be null when 0).
  static KRVUnicodeString BuildMessage(const KRVString& catalog, const KRVString& key,
                                       const KRVUnicodeString* parameters = nullptr,
                                       int parameterCount = 0,
                                       const KRVUnicodeString& defaultText = KRVUnicodeString());

  // Stand-in control: the texts of the catalogs.
  static void SetMessage(std::string_view catalog, std::string_view key, std::string_view text);
  static bool HasMessage(std::string_view catalog, std::string_view key);
  static void Clear();
};
