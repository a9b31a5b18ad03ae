/*
 * Turns a start of the help header into an entry of a process-wide list and a journal line.
 * StartCommand replaces the base version entirely, so no command session is needed and the
 * dictionary isn't consulted.
 */
#include "KRVContextualHelpHeader.h"

#include "KRVJournal.h"

namespace {
std::vector<std::string>& OpenedAddresses() {
  static std::vector<std::string> opened;
  return opened;
}
}  // namespace

const KRVMetaObject& KRVContextualHelpHeader::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVContextualHelpHeader", KRVCommandHeader::MetaObject(), "KRVFrame");
  return meta;
}

KRVContextualHelpHeader::KRVContextualHelpHeader()
    : KRVCommandHeader(HeaderId, "KRVHelp", HeaderId) {}

HRESULT KRVContextualHelpHeader::StartCommand() {
  const std::string& address = GetStringArgument().Std();
  if (address.empty()) return S_FALSE;
  OpenedAddresses().push_back(address);
  KRVJournal::Record("OpenHelp", GetID().Std(), address);
  return S_OK;
}

// This is the live list, not a copy: later starts and ClearOpened change what the caller sees.
const std::vector<std::string>& KRVContextualHelpHeader::Opened() {
  return OpenedAddresses();
}

void KRVContextualHelpHeader::ClearOpened() {
  OpenedAddresses().clear();
}
