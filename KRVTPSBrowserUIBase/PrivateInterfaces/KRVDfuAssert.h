#pragma once

#include "KRVTPSBrowserUIBase.h"

// The library's diagnostic for a failed pointer, handle or flag check. The message
// ">> ASSERTION FAILED <kind>: <checked text> [File: <source file>:<line>].<<\n" is built into a
// buffer of 287 characters; in the host's development stage it is printed on stderr and logged
// as an abend, otherwise logged as an error. The operation then returns its failure value.
class KRV_DFC_API KRVDfuAssert {
 public:
  static constexpr const char* OnPointer = "ON POINTER ";
  static constexpr const char* NullHandler = "NULL handler";
  static constexpr const char* BoolIsFalse = "BOOL IS FALSE";
  static constexpr int BufferSize = 287;

  // Reports one failed check. `file` may be a full path: only its file name is reported, so
  // reports do not depend on where the sources were built.
  static void Report(const char* kind, const char* text, const char* file, int line);

  // Each answers whether the check holds, and reports it when it does not.
  static bool Pointer(const void* pointer, const char* text, const char* file, int line) {
    if (pointer) return true;
    Report(OnPointer, text, file, line);
    return false;
  }
  static bool Handler(bool nonNull, const char* text, const char* file, int line) {
    if (nonNull) return true;
    Report(NullHandler, text, file, line);
    return false;
  }
  static bool Bool(bool value, const char* text, const char* file, int line) {
    if (value) return true;
    Report(BoolIsFalse, text, file, line);
    return false;
  }
};

// Checks of a raw pointer, a `_var` handle and a flag; true when the check holds.
#define KRVDfuCheckPointer(p) KRVDfuAssert::Pointer((p), #p, __FILE__, __LINE__)
#define KRVDfuCheckHandler(h) KRVDfuAssert::Handler(static_cast<bool>(h), #h, __FILE__, __LINE__)
#define KRVDfuCheckBool(b) KRVDfuAssert::Bool(static_cast<bool>(b), #b, __FILE__, __LINE__)
