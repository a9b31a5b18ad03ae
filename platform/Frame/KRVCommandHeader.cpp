/*
 * Lists each header from its constructor to its destructor and passes start and stop requests to
 * the current command session. The list takes no reference, so a header found by identifier lasts
 * as long as its holders keep it. Whether a command can be started is looked up in the dictionary
 * at each query, not remembered.
 */
#include "KRVCommandHeader.h"

#include <algorithm>
#include <vector>

#include "KRVCommandDictionary.h"
#include "KRVFrmCommandSession.h"
#include "KRVJournal.h"

namespace {
// Borrowed: a header leaves the list when it is destroyed.
std::vector<KRVCommandHeader*>& Headers() {
  // Built on first use, so that a header constructed during static initialization already finds
  // the list.
  static std::vector<KRVCommandHeader*> headers;
  return headers;
}
}  // namespace

const KRVMetaObject& KRVCommandHeader::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVCommandHeader", KRVEventSubscriber::MetaObject(), "KRVFrame");
  return meta;
}

KRVCommandHeader::KRVCommandHeader(const KRVString& id, const KRVString& libraryName,
                                   const KRVString& commandClassName, void* argument)
    : _Id(id),
      _LibraryName(libraryName),
      _CommandClassName(commandClassName),
      _pArgument(argument) {
  Headers().push_back(this);
}

KRVCommandHeader::~KRVCommandHeader() {
  std::erase(Headers(), this);
}

const char* KRVCommandHeader::GetLateType() const {
  // The returned text belongs to _LateType and may not outlive the next SetLateType.
  return _LateType.Std().empty() ? KRVBaseUnknown::GetLateType() : _LateType.Std().c_str();
}

KRVCommandHeader* KRVCommandHeader::GetHeaderFromList(const KRVString& id, int) {
  // Identifiers aren't checked for duplicates: the header built first answers until it is
  // destroyed, then the next one does.
  auto it = std::find_if(Headers().begin(), Headers().end(),
                         [&id](KRVCommandHeader* header) { return header->_Id == id; });
  return it == Headers().end() ? nullptr : *it;
}

void KRVCommandHeader::SetArgument(const KRVString& text) {
  _StringArgument = text;
  KRVJournal::Record("SetHeaderArgument", _Id.Std(), text.Std());
}

bool KRVCommandHeader::IsAvailable() const {
  return KRVCommandDictionary::Find(_CommandClassName.Std()) != nullptr;
}

HRESULT KRVCommandHeader::StartCommand() {
  KRVFrmCommandSession* session = KRVFrmCommandSession::GetCurrent();
  return session ? session->StartCommand(this) : E_FAIL;
}

HRESULT KRVCommandHeader::StopCommand() {
  KRVFrmCommandSession* session = KRVFrmCommandSession::GetCurrent();
  // Without this test, stopping one header would cancel a command that another header had started.
  if (!session || session->GetRunningHeader() != this) return S_FALSE;
  return session->CancelCommand();
}
