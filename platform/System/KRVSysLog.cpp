/*
 * Keeps the development flag and an in-memory log of errors and abends, in the order they were
 * reported, until Clear empties it.
 */
#include "KRVSysLog.h"

namespace {
bool g_DevelopmentStage = false;

// Built on first use, so code running during static initialisation can already log.
std::vector<KRVSysLog::Entry>& Log() {
  static std::vector<KRVSysLog::Entry> log;
  return log;
}
}  // namespace

bool KRVDevelopmentStage() {
  return g_DevelopmentStage;
}

void KRVSysLogError(const char* message) {
  Log().push_back({KRVSysLog::Level::Error, message ? message : ""});
}

void KRVSysLogAbend(const char* message) {
  Log().push_back({KRVSysLog::Level::Abend, message ? message : ""});
}

void KRVSysLog::SetDevelopmentStage(bool on) {
  g_DevelopmentStage = on;
}

const std::vector<KRVSysLog::Entry>& KRVSysLog::Entries() {
  return Log();
}

void KRVSysLog::Clear() {
  Log().clear();
}
