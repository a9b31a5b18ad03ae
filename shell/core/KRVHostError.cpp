/*
 * Turns an input error into one printable line: the parts are joined first and the whole is
 * escaped last, so that file name, pointer and message are all covered.
 */
#include "KRVHostError.h"

#include <cstdio>

namespace {
std::string OneLine(const std::string& text) {
  std::string out;
  // Unsigned, so that UTF-8 bytes from 0x80 up pass the test below unchanged.
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    }
  }
  return out;
}
}  // namespace

std::string KRVHostError::Format() const {
  std::string text = _File.empty() ? std::string("<input>") : _File;
  if (_Line > 0) text += ":" + std::to_string(_Line) + ":" + std::to_string(_Column);
  text += ": ";
  if (!_Pointer.empty()) text += "at " + _Pointer + ": ";
  return OneLine(text + _Message);
}
