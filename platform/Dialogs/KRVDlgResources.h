#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "KRVExport.h"

// The dialogs' resource files: the texts a dialog reads by key from the file its class names
// (KRVDialog::GetResourceFilename). A key absent from the file has no value.
class KRV_PLATFORM_API KRVDlgResources {
 public:
  static std::optional<std::string> Find(std::string_view file, std::string_view key);

  // Stand-in control: the texts of the files.
  static void Set(std::string_view file, std::string_view key, std::string_view text);
  static void Clear();
};
