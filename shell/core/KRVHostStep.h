#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One step of a script, as read: what the user does next, or what the script reports or
// expects. Steps keep the file and the JSON pointer they were read from for their messages.
struct KRVHostStep {
  enum class Kind {
    Select,       // replace the current selection by paths (none: empty it)
    Preselect,    // the preselection: one path, or none
    Start,        // start a command by its class name
    Click,        // start a command through a command header of the scene
    Pick,         // the user picks a path for the running command
    Press,        // press a button of a shown dialog box
    Choose,       // choose a line of a list of a shown dialog box
    Advance,      // move the application clock forward
    Pointer,      // move the pointer in the current viewer
    Setting,      // write a setting or preference attribute
    Environment,  // set or unset environment variables
    Workbench,    // switch workbench
    Workshop,     // switch workshop
    Editor,       // make another editor current
    Report,       // report what the user sees
    Expect,       // compare parts of the current report with given values
  };

  Kind _Kind = Kind::Report;
  std::string _File;
  std::string _Pointer;

  std::vector<std::string> _Paths;  // Select (in order), Preselect and Pick (one, or none)
  std::string _Name;                // Start: class; Click: header; Press/Choose: dialog; Workbench,
                      // Workshop, Editor: the name; Report: label; Setting: repository
  bool _Argument = false;          // Start: a factory argument is passed
  std::string _Control;            // Press: "OK", "Apply", "Cancel", "Close" or a push button;
                                   // Choose: the list; Setting: the attribute
  std::optional<long long> _Line;  // Choose: by position (0-based)
  std::string _LineText;           // Choose: by text
  long long _Milliseconds = 0;     // Advance
  int _X = 0, _Y = 0;              // Pointer
  bool _Preference = false;        // Setting: a preference repository
  std::variant<int, double, bool, std::string> _Value;  // Setting
  // Environment: name and value; no value unsets.
  std::vector<std::pair<std::string, std::optional<std::string>>> _Variables;
  nlohmann::json _Expected;  // Expect: a partial report
};

const char* KRVHostStepKeyword(KRVHostStep::Kind kind);

class KRVHostDocument;

struct KRVHostScript {
  std::string _File;
  // The document read, for the line and column of later errors.
  std::shared_ptr<const KRVHostDocument> _pDocument;
  std::vector<KRVHostStep> _Steps;
};
