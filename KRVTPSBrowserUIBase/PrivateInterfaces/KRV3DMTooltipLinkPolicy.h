#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which links of a model a tooltip may open. A link is outside input: it opens only when it is
// valid UTF-8 without control characters and is an absolute address of one of the schemes of
// the setting "LinkSchemes" (comma-separated, case ignored) of the repository "KRVDfuTooltip",
// "http,https,mailto,file" when the setting is absent.
class KRV3DMTooltipLinkPolicy {
 public:
  static constexpr const char* Repository = "KRVDfuTooltip";
  static constexpr const char* SchemesSetting = "LinkSchemes";
  static constexpr const char* DefaultSchemes = "http,https,mailto,file";

  // Why `link` may not be opened, or null when it may.
  static const char* Refusal(std::string_view link);
  // The schemes allowed now, lower case.
  static std::vector<std::string> AllowedSchemes();
};
