/*
 * Runs a script in two passes: Check asks the steps' rows whether the steps can be done, and Play
 * carries them out and prints the closing counts. Both first store the caller's error object,
 * because a row's functions get only the player and the step and hand their error back through
 * Fail or FailKey.
 */
#include "KRVHostPlayer.h"

#include <ostream>

#include "KRVHostSession.h"
#include "KRVHostStepRow.h"

bool KRVHostPlayer::Check(KRVHostError& error) {
  _pError = &error;
  for (const KRVHostStep& step : _Script._Steps)
    if (step._pRow->_Check && !step._pRow->_Check(*this, step)) return false;
  return true;
}

int KRVHostPlayer::Play(KRVHostError& error) {
  _pError = &error;
  for (const KRVHostStep& step : _Script._Steps) {
    if (!step._pRow->_Do(*this, step)) return KRVHostExitBadInput;
    // The end of the user's interaction: a command that finished meanwhile (from a dialog
    // button, a time-out) has ended, and what was handed to the delayed destruction goes.
    _Session.Commands().EndInteraction();
  }
  if (!_Options._Json) {
    _Out << "Played " << _Script._Steps.size() << " step" << (_Script._Steps.size() == 1 ? "" : "s")
         << ": " << _Reports << " report" << (_Reports == 1 ? "" : "s") << ", " << _Expectations
         << " expectation" << (_Expectations == 1 ? "" : "s") << ", " << _Failures << " failed.\n";
  }
  // Failed expectations do not stop the play; they only change the status here.
  return _Failures ? KRVHostExitExpectationFailed : KRVHostExitSuccess;
}

KRVHostError KRVHostPlayer::ErrorAt(const nlohmann::json& at, const std::string& message) const {
  return KRVHostErrorAt(_Script._pDocument.get(), _Script._File, at, message);
}

bool KRVHostPlayer::Fail(const nlohmann::json& at, const std::string& message) {
  // Without a stored error object, as before Check or Play, the message is dropped and the result
  // is still false.
  if (_pError) *_pError = ErrorAt(at, message);
  return false;
}

bool KRVHostPlayer::FailKey(const nlohmann::json& member, const std::string& message) {
  if (_pError)
    *_pError = KRVHostErrorAt(_Script._pDocument.get(), _Script._File, member, message, true);
  return false;
}
