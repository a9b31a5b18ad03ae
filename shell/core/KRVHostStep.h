#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The value of a setting or preference attribute: an integer is an int, a number with a
// fraction a double, true/false a bool, a string a string.
using KRVHostSetting = std::variant<int, double, bool, std::string>;

struct KRVHostSettingValue {
  const nlohmann::json* _pAt = nullptr;
  KRVHostSetting _Value;
};

// What one step of a script does, as read: one small struct per kind of step. The rows of
// KRVHostStepRow (KRVHostSteps.cpp) read, check and do them.
namespace KRVHostActions {
struct Select {  // replace the current selection by paths, in order (none: empty it)
  std::vector<std::string> _Paths;
  bool _Transaction = false;  // while a model transaction runs
};
struct Preselect {  // the preselection: one path, or none
  std::optional<std::string> _Path;
};
struct Start {  // start a command by its class name
  std::string _Class;
  bool _Argument = false;
};
struct Click {  // start the command of a header of the scene
  std::string _Header;
};
struct Pick {  // pick a path for the running command
  std::string _Path;
};
struct Press {  // press a button of a shown dialog box
  std::string _Dialog, _Control;
};
struct Choose {  // choose a line of a list of a shown dialog box, by position or by text
  std::string _Dialog, _List;
  std::optional<int> _Line;
  std::string _Text;
};
struct Advance {  // move the application clock forward
  long long _Milliseconds = 0;
};
struct Toggle {  // click a check header: its state in the current workbench flips
  std::string _Header;
};
struct ShortHelp {  // the pointer rests on these objects in the current viewer (none: on nothing)
  std::vector<std::string> _Paths;
};
struct Undo {  // undo the last steps of the undo stack
  long long _Count = 1;
};
struct Redo {  // redo the last steps undone
  long long _Count = 1;
};
struct Type {  // type a text into a field of a shown dialog box
  std::string _Dialog, _Field, _Text;
};
struct CloseEditor {  // close an editor of the scene
  std::string _Name;
};
struct Modify {  // add an annotation (or a set) to the model or delete one
  bool _Delete = false;
  std::string _Path;
  std::string _Kind;  // for an addition
};
struct Pointer {  // move the pointer in the current viewer
  int _X = 0, _Y = 0;
};
struct Setting {  // write a setting or preference attribute
  bool _Preference = false;
  std::string _Repository, _Attribute;
  KRVHostSetting _Value;
};
struct Environment {  // set variables; no value unsets
  std::vector<std::pair<std::string, std::optional<std::string>>> _Variables;
};
struct Context {  // switch the frame's workbench or workshop
  bool _Workshop = false;
  std::string _Name;
  bool _NoWorkbench = false;  // an access change that names no workbench
};
struct UIActive {  // make a path the UI-active object of the current editor ("" for none)
  std::string _Path;
};
struct PLMCommit {  // commit PLM events on objects
  std::vector<std::string> _Paths;
  int _Entity = 4, _Action = 1;
};
struct Manipulator {  // an event of a manipulator in the current viewer
  int _Kind = 0;
  std::string _Source;
};
struct TooltipBox {  // leave the current viewer's tooltip, or click the link of one of its items
  bool _Leave = false;
  int _X = 0, _Y = 0;       // where the pointer goes when it leaves
  int _Item = 0;            // 1-based over the items of all its blocks
  std::string _Identifier;  // else a hyperlink of the immersive tooltip shown in the viewer
};
struct CloseWindow {  // close the current window: its viewer is destroyed
};
struct Editor {  // make another editor current
  std::string _Name;
};
struct Report {  // report what the user sees
  std::string _Label;
};
struct Expect {  // compare parts of the current report with given values
  const nlohmann::json* _pExpected = nullptr;
};
struct Ask {  // a call of the host's other modules: a class's operation, or an object's
  std::string _Operation;
  std::string _Of;                     // the exported class, or the interface asked
  std::optional<std::string> _Object;  // the path of the object asked, for an interface
  const nlohmann::json* _pArguments = nullptr;
};
struct ErrorEvent {  // a host module dispatches the annotation application's error event
  int _Code = 0;
  std::string _Message, _Detail;
};
struct FilterModified {  // a host module tells that the current filter chain changed
};
struct BarClick {  // click an item of a shown bar view, by its command's name or its position
  std::string _Item;
  std::optional<int> _Position;  // from 1
  std::string _Bar;              // "" for any shown bar
};
}  // namespace KRVHostActions

using KRVHostAction = std::variant<
    KRVHostActions::Select, KRVHostActions::Preselect, KRVHostActions::Start, KRVHostActions::Click,
    KRVHostActions::Pick, KRVHostActions::Press, KRVHostActions::Choose, KRVHostActions::Advance,
    KRVHostActions::Pointer, KRVHostActions::Setting, KRVHostActions::Environment,
    KRVHostActions::Context, KRVHostActions::Editor, KRVHostActions::Report, KRVHostActions::Expect,
    KRVHostActions::Ask, KRVHostActions::Undo, KRVHostActions::Redo, KRVHostActions::Type,
    KRVHostActions::CloseEditor, KRVHostActions::Modify, KRVHostActions::ShortHelp,
    KRVHostActions::Toggle, KRVHostActions::UIActive, KRVHostActions::PLMCommit,
    KRVHostActions::Manipulator, KRVHostActions::TooltipBox, KRVHostActions::CloseWindow,
    KRVHostActions::ErrorEvent, KRVHostActions::BarClick, KRVHostActions::FilterModified>;

struct KRVHostStepRow;

// One step of a script: its row, what it does, and where it was read.
struct KRVHostStep {
  const nlohmann::json* _pAt = nullptr;  // the step's object in its document
  size_t _Index = 0;                     // its position in the script
  const KRVHostStepRow* _pRow = nullptr;
  KRVHostAction _Action;

  // The value of its action key ("select", "click", ...).
  const nlohmann::json& Value() const;
  // The member `key` of the step, or the step itself when it has none.
  const nlohmann::json& At(const char* key) const;
  // "/script/N".
  std::string Pointer() const { return "/script/" + std::to_string(_Index); }
  template <class S>
  const S& As() const {
    return std::get<S>(_Action);
  }
};

class KRVHostDocument;

struct KRVHostScript {
  std::string _File;
  // The document read, for the pointer, line and column of later errors.
  std::shared_ptr<const KRVHostDocument> _pDocument;
  std::vector<KRVHostStep> _Steps;
};
