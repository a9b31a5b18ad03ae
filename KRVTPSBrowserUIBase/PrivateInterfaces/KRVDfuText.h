#pragma once

#include <string>

// Small text helpers of the dialogs and the filters.
namespace KRVDfuText {

// `text` without blanks (spaces and tabs) at either end.
inline std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace KRVDfuText
