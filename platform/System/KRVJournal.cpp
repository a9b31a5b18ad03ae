/*
 * Appends calls to one process-wide log in the order they are made, unless a quiet object is
 * alive.
 */
#include "KRVJournal.h"

namespace {
std::vector<KRVJournal::Entry>& Log() {
  static std::vector<KRVJournal::Entry> log;
  return log;
}
// A count rather than a flag, so quiet objects can nest: recording resumes when the last one is
// destroyed.
int g_Quiet = 0;
}  // namespace

KRVJournalQuiet::KRVJournalQuiet() {
  ++g_Quiet;
}

KRVJournalQuiet::~KRVJournalQuiet() {
  --g_Quiet;
}

void KRVJournal::Record(std::string_view operation, std::string_view object,
                        std::string_view arguments) {
  if (g_Quiet > 0) return;
  Log().push_back({std::string(operation), std::string(object), std::string(arguments)});
}

// This is the live log: later records show in it and may invalidate iterators.
const std::vector<KRVJournal::Entry>& KRVJournal::Entries() {
  return Log();
}

std::vector<KRVJournal::Entry> KRVJournal::Of(std::string_view operation) {
  std::vector<Entry> entries;
  for (const Entry& e : Log())
    if (e._Operation == operation) entries.push_back(e);
  return entries;
}

void KRVJournal::Clear() {
  Log().clear();
}
