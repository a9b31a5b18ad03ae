#pragma once

#include <functional>
#include <string>

#include "KRVTypes.h"

// Runs a piece of work in a child process and brings back the text it produces, so that work
// which may crash or hang (a third-party reader given a damaged file) ends the child, never
// the caller. The child writes its text and ends at once, without the caller's exit handlers.
class KRVChildProcess {
 public:
  // S_OK with `result` the text the work returned; E_FAIL with `message` when the child could
  // not be started, died of a signal, or did not finish within `seconds`; `what` names the
  // work in the message ("the STEP reader").
  static HRESULT Run(const std::string& what, const std::function<std::string()>& work, int seconds,
                     std::string& result, std::string& message);
};
