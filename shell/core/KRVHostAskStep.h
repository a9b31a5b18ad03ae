#pragma once

#include <string>

#include "KRVHostAskRow.h"
#include "KRVHostJson.h"
#include "KRVHostStep.h"
#include "KRVTypes.h"

class KRVHostPlayer;
class KRVHostSession;
class KRVLibraryLoader;

// The `ask` step: a call the host's other modules make of the library, through the rows of the
// loaded host modules (hostmodules/KRVHostAskRow.h). Read, checked against the session's rows
// before the run (operation, object, arguments and the paths they name), and played; its answer
// goes to the report part "answers".
bool KRVHostReadAsk(KRVHostReader& r, KRVHostReader::Object& o, const nlohmann::json& v,
                    KRVHostActions::Ask& s);
bool KRVHostCheckAsk(KRVHostPlayer& p, const KRVHostStep& step, const KRVHostActions::Ask& s);
bool KRVHostDoAsk(KRVHostPlayer& p, const KRVHostStep& step, const KRVHostActions::Ask& s);

// The row of `ask` called with its arguments, as the step plays it or as the shell calls it for
// the host (the annotation workbench when it starts, the host's workbenches registering their
// names); its status, and what it answered in `answer` when given. E_NOTIMPL when the session
// has no such row.
HRESULT KRVHostCallAsk(const KRVHostSession& session, const KRVHostActions::Ask& ask,
                       nlohmann::json* answer = nullptr);

// The registry of ask rows of loaded host modules; null when they export none.
KRVHostAskRegistry* KRVHostAskRowsOf(const KRVLibraryLoader& modules);

// "S_OK", "E_FAIL", ... or the status in hexadecimal.
std::string KRVHostStatusName(HRESULT hr);
