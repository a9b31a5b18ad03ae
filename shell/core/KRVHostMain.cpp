/*
 * Turns the command line into one of the host's actions and an exit status. KRVHostMain first
 * answers the requests that stand alone (help, version, keys), then reads the arguments of demo,
 * run and import in one loop, and only after that touches the input files. A STEP file goes
 * through Import into scene text, so run plays it with the same call as a scene file read from
 * disk.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "KRVHostRunner.h"
#include "KRVHostSceneReader.h"
#include "KRVLibraryLoader.h"
#include "KRVStepImporter.h"

#ifndef KRVHOST_VERSION
#define KRVHOST_VERSION "0"
#endif

namespace {

const char kUsage[] =
    "usage: krvhost                      run the built-in demo and print its report\n"
    "       krvhost demo [--json]        the same; --json prints JSON reports\n"
    "       krvhost run SCENE [--script SCRIPT] [--json]\n"
    "                                    play a scene file with its own script, or with the\n"
    "                                    script of SCRIPT instead; a STEP file (.stp, .step)\n"
    "                                    is imported first and played with SCRIPT\n"
    "       krvhost import FILE.stp      print the scene imported from a STEP AP242 file on\n"
    "                                    standard output, its self-check on standard error\n"
    "       krvhost keys                 list the kinds of model objects, the keys each takes\n"
    "                                    and the script steps\n"
    "       krvhost --help | --version\n"
    "\n"
    "Reports go to standard output: a readable text, or with --json one JSON document per\n"
    "report step, one per line. Errors and failed expectations go to standard error.\n"
    "Exit status: 0 success, 1 an expectation failed, 2 bad input.\n";

// Returns the bad input status, so a caller can report the problem and leave in one statement.
int Usage(std::ostream& err, const std::string& problem) {
  err << "krvhost: " << problem << "\n" << kUsage;
  return KRVHostExitBadInput;
}

// Only the last extension counts, in any case of letters: "Part.STP" gives ".stp" and is a STEP
// file, while "part.stp.json" gives ".json" and is not.
bool IsStepFile(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".stp" || extension == ".step";
}

// Imports a STEP file into scene text; false after one line on `err`.
bool Import(const std::string& path, KRVImportedModel& model, std::string& sceneText,
            std::ostream& err) {
  std::string message;
  if (FAILED(KRVStepImporter::ImportFile(path, model, message))) {
    err << "krvhost: " << message << "\n";
    return false;
  }
  sceneText = KRVStepImporter::Scene(model);
  return true;
}

}  // namespace

int KRVHostMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // Skips the program name only when there is one: with argc 0 both iterators equal argv and the
  // list is empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  KRVHostRunOptions options;
  options._LibraryPath = KRVLibraryLoader::PathNextToExecutable("libKRVDfcBase.so");
  options._ModulesPath = KRVLibraryLoader::PathNextToExecutable("libKRVHostModules.so");

  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    out << kUsage;
    return KRVHostExitSuccess;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "krvhost " << KRVHOST_VERSION << "\n";
    return KRVHostExitSuccess;
  }

  if (args.size() == 1 && args[0] == "keys") {
    out << KRVHostKeys(options._ModulesPath);
    return KRVHostExitSuccess;
  }

  // No arguments mean the demo. An option in first place is taken for the command, so "krvhost
  // --json" ends as an unknown command.
  std::string command = args.empty() ? "demo" : args[0];
  if (command != "demo" && command != "run" && command != "import")
    return Usage(err, "unknown command \"" + command + "\"");
  std::string scenePath, scriptPath;
  bool haveScript = false;
  for (size_t i = args.empty() ? 0 : 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options._Json = true;
    } else if (arg == "--script") {
      if (command != "run") return Usage(err, "--script goes with run");
      if (haveScript) return Usage(err, "--script is given twice");
      if (i + 1 >= args.size()) return Usage(err, "--script needs a file");
      // The increment consumes the file name, so the loop does not see it again. The name is taken
      // as it stands: after "--script --json" the script file is "--json" and JSON output stays
      // off.
      scriptPath = args[++i];
      haveScript = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage(err, "unknown option \"" + arg + "\"");
    } else if ((command == "run" || command == "import") && scenePath.empty()) {
      scenePath = arg;
    } else {
      // Reached by a second path after run or import, and by a path after demo, which takes none.
      return Usage(err, "unexpected argument \"" + arg + "\"");
    }
  }

  if (command == "demo")
    return KRVHostRunText(KRVHostDemoScene(), "<built-in demo>", nullptr, "", options, out, err);
  if (command == "import") {
    if (scenePath.empty()) return Usage(err, "import needs a STEP file");
    if (options._Json) return Usage(err, "--json goes with run");
    KRVImportedModel model;
    std::string sceneText;
    if (!Import(scenePath, model, sceneText, err)) return KRVHostExitBadInput;
    bool holds = false;
    out << sceneText;
    err << KRVStepImporter::SelfCheck(model, holds);
    return KRVHostExitSuccess;
  }
  if (scenePath.empty()) return Usage(err, "run needs a scene file");

  KRVHostError error;
  std::string sceneText, scriptText;
  KRVImportedModel model;
  // Both branches leave scene text in sceneText, so the code below need not know where it came
  // from.
  if (IsStepFile(scenePath)) {
    if (!Import(scenePath, model, sceneText, err)) return KRVHostExitBadInput;
  } else if (!KRVHostSceneReader::ReadFile(scenePath, sceneText, error)) {
    err << "krvhost: " << error.Format() << "\n";
    return KRVHostExitBadInput;
  }
  if (haveScript && !KRVHostSceneReader::ReadFile(scriptPath, scriptText, error)) {
    err << "krvhost: " << error.Format() << "\n";
    return KRVHostExitBadInput;
  }
  // The pointer tells whether a script was given: an empty script file still passes a pointer to
  // an empty text, which differs from the null passed without --script.
  return KRVHostRunText(sceneText, scenePath, haveScript ? &scriptText : nullptr, scriptPath,
                        options, out, err);
}
