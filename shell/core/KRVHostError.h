#pragma once

#include <string>

// One input error: the file, where in it (a JSON pointer, and line and column when known)
// and what was expected. The shell reports the first error and stops with status 2.
struct KRVHostError {
  std::string _File;
  std::string _Pointer;  // "" for the whole document
  int _Line = 0;         // 1-based; 0 when unknown
  int _Column = 0;
  std::string _Message;

  // "file:line:column: at /pointer: message", leaving out what is unknown.
  std::string Format() const;
};

class KRVHostDocument;

// An error at `pointer` of `document` (which may be null), with its line and column.
KRVHostError KRVHostErrorAt(const KRVHostDocument* document, const std::string& file,
                            const std::string& pointer, const std::string& message);
