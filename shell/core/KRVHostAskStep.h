#pragma once

#include <string>

#include "KRVHostJson.h"
#include "KRVHostStep.h"
#include "KRVTypes.h"

class KRVHostPlayer;
class KRVHostSession;
struct KRVHostAskRow;

// The `ask` step: a call the host's other modules make of the library, through the rows of the
// loaded host modules (hostmodules/KRVHostAskRow.h). Read, checked against the session's rows
// before the run (operation, object, arguments and the paths they name), and played; its answer
// goes to the report part "answers".
bool KRVHostReadAsk(KRVHostReader& r, KRVHostReader::Object& o, const nlohmann::json& v,
                    KRVHostActions::Ask& s);
bool KRVHostCheckAsk(KRVHostPlayer& p, const KRVHostStep& step, const KRVHostActions::Ask& s);
bool KRVHostDoAsk(KRVHostPlayer& p, const KRVHostStep& step, const KRVHostActions::Ask& s);

// Plays a row that takes no argument, as a host module asks it on its own (the annotation
// workbench when it starts); its status.
HRESULT KRVHostCallAsk(const KRVHostSession& session, const KRVHostAskRow& row);
// The same call made by the shell itself for the host (the host's workbenches registering their
// names at start): the row of `ask` called with its arguments, answer dropped. E_NOTIMPL when
// the session has no such row.
HRESULT KRVHostCallAsk(const KRVHostSession& session, const KRVHostActions::Ask& ask);

// "S_OK", "E_FAIL", ... or the status in hexadecimal.
std::string KRVHostStatusName(HRESULT hr);
