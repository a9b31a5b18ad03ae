#pragma once

#include <iosfwd>
#include <string>

#include "KRVHostReport.h"
#include "KRVHostRunner.h"
#include "KRVHostScene.h"

class KRVHostSession;

// Plays a script in a session, step by step, through the step table (KRVHostStepRow): first
// every step's check, so a bad script changes nothing, then every step. The rows reach the
// session, the reporter and the outputs through it, and report an error with Fail.
class KRVHostPlayer {
 public:
  KRVHostPlayer(const KRVHostScript& script, KRVHostSession& session,
                const KRVHostRunOptions& options, std::ostream& out, std::ostream& err)
      : _Script(script),
        _Session(session),
        _Options(options),
        _Out(out),
        _Err(err),
        _Reporter(session) {}

  // Every step is possible in this session; false with `error` on the first that is not.
  bool Check(KRVHostError& error);
  // Plays every step; KRVHostExitBadInput with `error` set when one cannot be done.
  int Play(KRVHostError& error);

  // --- For the rows
  KRVHostSession& Session() const { return _Session; }
  const KRVHostRunOptions& Options() const { return _Options; }
  KRVHostReporter& Reporter() { return _Reporter; }
  std::ostream& Out() const { return _Out; }
  std::ostream& Err() const { return _Err; }
  // An error at `at`, a value of the script's document.
  KRVHostError ErrorAt(const nlohmann::json& at, const std::string& message) const;
  // Records the error of the step being checked or played; always false.
  bool Fail(const nlohmann::json& at, const std::string& message);
  // The same at the key of the member `member` (an unknown key).
  bool FailKey(const nlohmann::json& member, const std::string& message);
  // Counts for the closing line.
  void CountReport() { ++_Reports; }
  void CountExpectation(bool held) {
    ++_Expectations;
    if (!held) ++_Failures;
  }
  int Reports() const { return _Reports; }

 private:
  const KRVHostScript& _Script;
  KRVHostSession& _Session;
  const KRVHostRunOptions& _Options;
  std::ostream& _Out;
  std::ostream& _Err;
  KRVHostReporter _Reporter;
  KRVHostError* _pError = nullptr;
  int _Reports = 0, _Expectations = 0, _Failures = 0;
};
