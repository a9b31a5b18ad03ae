/*
 * Formats a failed check into one line and sends it to stderr and KRVSysLogAbend in the
 * development stage, or to KRVSysLogError otherwise.
 */
#include "KRVDfuAssert.h"

#include <cstdio>

#include "KRVSysLog.h"

void KRVDfuAssert::Report(const char* kind, const char* text, const char* file, int line) {
  // Whichever separator the compiler wrote ('/' or '\\'), only the file name is kept.
  const char* name = file ? file : "";
  for (const char* c = name; *c; ++c)
    if (*c == '/' || *c == '\\') name = c + 1;
  char message[BufferSize];
  // The precisions cap each text, and snprintf cuts the line at the buffer size and still
  // terminates it.
  std::snprintf(message, sizeof message, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                kind ? kind : "", text ? text : "", name, line);
  if (KRVDevelopmentStage()) {
    std::fputs(message, stderr);
    KRVSysLogAbend(message);
  } else {
    KRVSysLogError(message);
  }
}
