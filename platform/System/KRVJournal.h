#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVExport.h"

// The journal of calls made on host services: what tests and the shell read back to see
// what the library asked of the host.
class KRV_PLATFORM_API KRVJournal {
 public:
  struct Entry {
    std::string _Operation;  // "Refresh", "SetShow", "InstantiateComponent", ...
    std::string _Object;     // the object's name or the service's
    std::string _Arguments;  // the arguments, formatted by the service
  };

  static void Record(std::string_view operation, std::string_view object,
                     std::string_view arguments = {});
  static const std::vector<Entry>& Entries();
  // Entries of one operation, in order.
  static std::vector<Entry> Of(std::string_view operation);
  static void Clear();
};

// While one lives, nothing is recorded: for readers (the shell's report, a user looking at a
// bar) that ask host objects what they show without it counting as a call the library made.
class KRV_PLATFORM_API KRVJournalQuiet {
 public:
  KRVJournalQuiet();
  ~KRVJournalQuiet();
  KRVJournalQuiet(const KRVJournalQuiet&) = delete;
  KRVJournalQuiet& operator=(const KRVJournalQuiet&) = delete;
};
