/*
 * Holds text as UTF-8 bytes and builds it from C strings, std::string or numbers, with null taken
 * as empty text.
 */
#pragma once

#include <string>

#include "KRVString.h"

// The host's text string; held as UTF-8 in the stand-in.
class KRVUnicodeString {
 public:
  KRVUnicodeString() = default;
  KRVUnicodeString(const char* text) : _Text(text ? text : "") {}
  KRVUnicodeString(std::string text) : _Text(std::move(text)) {}

  static KRVUnicodeString BuildFromNum(double value);
  static KRVUnicodeString BuildFromNum(int value) {
    return KRVUnicodeString(std::to_string(value));
  }

  const std::string& Std() const { return _Text; }
  KRVString ConvertToChar() const { return KRVString(_Text); }
  // Counts UTF-8 bytes, not characters: "é" gives 2.
  int GetLengthInChar() const { return static_cast<int>(_Text.size()); }
  bool IsNull() const { return _Text.empty(); }
  KRVUnicodeString& Append(const KRVUnicodeString& other) {
    _Text += other._Text;
    return *this;
  }
  bool operator==(const KRVUnicodeString& other) const = default;
  bool operator==(const char* other) const { return other && _Text == other; }

 private:
  std::string _Text;
};

inline KRVUnicodeString KRVUnicodeString::BuildFromNum(double value) {
  // std::to_string writes six decimals, so 0.0000001 ends up as "0".
  std::string text = std::to_string(value);
  // Trim trailing zeros for a readable number ("0.1", not "0.100000").
  if (text.find('.') != std::string::npos) {
    // Zeros before the point survive, since the search stops at the point: 100 goes from
    // "100.000000" to "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return KRVUnicodeString(text);
}
