/*
 * Wraps a std::string so that a null C string is taken as empty text on construction.
 */
#pragma once

#include <string>

// The host's narrow string.
class KRVString {
 public:
  KRVString() = default;
  KRVString(const char* text) : _Text(text ? text : "") {}
  KRVString(std::string text) : _Text(std::move(text)) {}

  const char* CastToCharPtr() const { return _Text.c_str(); }
  const std::string& Std() const { return _Text; }
  int GetLengthInChar() const { return static_cast<int>(_Text.size()); }
  bool IsNull() const { return _Text.empty(); }
  KRVString& Append(const KRVString& other) {
    _Text += other._Text;
    return *this;
  }
  bool operator==(const KRVString& other) const = default;
  // Null equals no string, not even an empty one, although constructing from null gives an empty
  // string.
  bool operator==(const char* other) const { return other && _Text == other; }

 private:
  std::string _Text;
};
