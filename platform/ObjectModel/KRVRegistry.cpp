/*
 * Turns registry events into log and journal text outside the header's templates; kind "Command"
 * with "Removed", for example, is recorded as "CommandRemoved" with the key beside it.
 */
#include "KRVRegistry.h"

#include "KRVJournal.h"
#include "KRVSysLog.h"

void KRVRegistryRefused(std::string_view kind, std::string_view key) {
  std::string message = std::string(kind) + " entry \"" + std::string(key) +
                        "\" is registered already: the second entry is refused";
  KRVSysLogError(message.c_str());
  KRVJournal::Record(std::string(kind) + "Refused", key);
}

void KRVRegistryJournal(std::string_view kind, std::string_view what, std::string_view key) {
  KRVJournal::Record(std::string(kind) + std::string(what), key);
}
