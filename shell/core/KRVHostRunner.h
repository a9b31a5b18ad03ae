#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "KRVHostScene.h"

// Exit statuses of the shell.
inline constexpr int KRVHostExitSuccess = 0;
inline constexpr int KRVHostExitExpectationFailed = 1;
inline constexpr int KRVHostExitBadInput = 2;

struct KRVHostRunOptions {
  bool _Json = false;        // one JSON document per report step instead of the text form
  std::string _LibraryPath;  // the library to load; empty runs without it
  // The host's other modules (the `ask` operations), loaded after the library; empty: none.
  std::string _ModulesPath;
};

// Plays a scene's script in a new session.
//
// Before the first step, the session is built and every step is checked against it (paths
// that name nothing, unknown editors, headers and command classes, unknown report parts in
// an expectation), so a bad script changes nothing. A step that cannot be done when its turn
// comes (a dialog that is not shown, a pick while no command waits) stops the run. Reports go
// to `out`; errors and failed expectations to `err`. Returns KRVHostExitSuccess,
// KRVHostExitExpectationFailed when an expectation failed (every expectation is checked), or
// KRVHostExitBadInput.
int KRVHostPlay(KRVHostScene& scene, const KRVHostRunOptions& options, std::ostream& out,
                std::ostream& err);

// Reads a scene (and, when `scriptText` is given, a script that replaces the scene's own)
// and plays it. The texts are named `sceneFile` and `scriptFile` in messages.
int KRVHostRunText(std::string_view sceneText, const std::string& sceneFile,
                   const std::string* scriptText, const std::string& scriptFile,
                   const KRVHostRunOptions& options, std::ostream& out, std::ostream& err);

// The command line: `krvhost`, `krvhost demo`, `krvhost run SCENE [--script SCRIPT] [--json]`,
// `--help`, `--version`. The library is looked for next to the executable.
int KRVHostMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The scene format's kinds, their keys and the script steps, as the tables the reader walks
// describe them.
// With `modulesPath`, the operations the host's modules ask too.
std::string KRVHostKeys(const std::string& modulesPath = "");

// The built-in demo scene, with its script.
const char* KRVHostDemoScene();
