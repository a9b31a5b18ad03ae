/*
 * Decides whether a link may be opened. Refusal runs its tests in order, from empty text through
 * encoding and scheme syntax to the list of allowed schemes, and returns the first reason that
 * applies or null when the link passes. The list comes from a setting, with a built-in default.
 */
#include "KRV3DMTooltipLinkPolicy.h"

#include <algorithm>

#include "KRVSettingRepository.h"

namespace {
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. False also for a C0 or
// C1 control character or DEL, reported through `control`.
bool IsCleanUtf8(std::string_view text, bool& control) {
  control = false;
  for (size_t i = 0; i < text.size();) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
      // The comma expression sets the flag and returns false, so the caller can tell a control
      // character from bad encoding.
      if (lead < 0x20 || lead == 0x7F) return control = true, false;
      ++i;
      continue;
    }
    // The high bits of the lead byte give the sequence length. For C3 A9, 0xC3 >> 5 is 6, so the
    // length is 2; the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    int length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, it rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    if (code >= 0x80 && code <= 0x9F) return control = true, false;
    i += length;
  }
  return true;
}

// The scheme of an absolute address ("http" of "http://..."), lower case; empty for a relative
// reference.
std::string SchemeOf(std::string_view link) {
  size_t colon = link.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(link[0])) return {};
  std::string scheme;
  for (char c : link.substr(0, colon)) {
    // A character outside the scheme alphabet before the colon means there is no scheme: "a/b:c"
    // gives an empty result, "HTTP:x" gives "http".
    if (!IsAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return {};
    scheme += Lower(c);
  }
  return scheme;
}
}  // namespace

std::vector<std::string> KRV3DMTooltipLinkPolicy::AllowedSchemes() {
  std::string list = DefaultSchemes;
  if (KRVSettingRepository* repository = KRVSettingRepository::GetRepository(Repository))
    repository->ReadSetting(SchemesSetting, list);
  std::vector<std::string> schemes;
  std::string scheme;
  // The extra round at list.size() acts as a closing comma and stores the last scheme. "HTTP,
  // https," gives "http" and "https"; empty entries are dropped.
  for (size_t i = 0; i <= list.size(); ++i) {
    char c = i < list.size() ? list[i] : ',';
    if (c == ',') {
      if (!scheme.empty()) schemes.push_back(scheme);
      scheme.clear();
    } else if (c != ' ' && c != '\t') {
      scheme += Lower(c);
    }
  }
  return schemes;
}

// The reasons are string literals, so the caller never frees them. The setting is read again for
// each link that gets as far as the scheme test.
const char* KRV3DMTooltipLinkPolicy::Refusal(std::string_view link) {
  if (link.empty()) return "link is empty";
  bool control = false;
  if (!IsCleanUtf8(link, control))
    return control ? "link holds a control character" : "link is not UTF-8";
  std::string scheme = SchemeOf(link);
  if (scheme.empty()) return "link is not an absolute address";
  std::vector<std::string> allowed = AllowedSchemes();
  if (std::find(allowed.begin(), allowed.end(), scheme) == allowed.end())
    return "link scheme is not allowed";
  return nullptr;
}
