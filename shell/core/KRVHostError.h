#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One input error: the file, where in it (a JSON pointer, and line and column when known)
// and what was expected. The shell reports the first error and stops with status 2.
struct KRVHostError {
  std::string _File;
  std::string _Pointer;  // "" for the whole document
  int _Line = 0;         // 1-based; 0 when unknown
  int _Column = 0;
  std::string _Message;

  // "file:line:column: at /pointer: message", leaving out what is unknown. Always one line:
  // a control character anywhere is written as an escape.
  std::string Format() const;
};

class KRVHostDocument;

// An error at `value` of `document` (which may be null), with its pointer, line and column;
// with `key`, at the key of the member `value`.
KRVHostError KRVHostErrorAt(const KRVHostDocument* document, const std::string& file,
                            const nlohmann::json& value, const std::string& message,
                            bool key = false);
