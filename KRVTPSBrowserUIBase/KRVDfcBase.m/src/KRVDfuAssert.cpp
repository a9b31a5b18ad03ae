#include "KRVDfuAssert.h"

#include <cstdio>
#include <cstring>

#include "KRVSysLog.h"

void KRVDfuAssert::Report(const char* kind, const char* text, const char* file, int line) {
  const char* name = file ? file : "";
  if (const char* slash = std::strrchr(name, '/')) name = slash + 1;
  char message[BufferSize];
  std::snprintf(message, sizeof message, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                kind ? kind : "", text ? text : "", name, line);
  if (KRVDevelopmentStage()) {
    std::fputs(message, stderr);
    KRVSysLogAbend(message);
  } else {
    KRVSysLogError(message);
  }
}
