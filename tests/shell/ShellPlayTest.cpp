/*
 * Plays scenes and scripts through the host inside the test process and checks the exit status,
 * the two output streams and the number of live host objects. Most tests call Run, for a scene
 * with a separate script, or RunScene, for a scene with its own, and then read the output these
 * leave in _Out and _Err. Two commands registered here under names that scripts can start give
 * those scripts a dialog, a time-out and a bar to act on. Tables drive the example scenes, the
 * input errors and the command line, while single tests cover the reports and the effects of each
 * kind of step. The fixture compares the live-object count after a test with the count before it,
 * so a host object that outlives its run fails the test that made it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KRV3DViewer.h"
#include "KRVApplication.h"
#include "KRVApplicationFrame.h"
#include "KRVBarView.h"
#include "KRVCommand.h"
#include "KRVCommandDictionary.h"
#include "KRVDlgCombo.h"
#include "KRVDlgLabel.h"
#include "KRVDlgNotify.h"
#include "KRVDlgPushButton.h"
#include "KRVEnvironment.h"
#include "KRVFrmContext.h"
#include "KRVFrmDialog.h"
#include "KRVFrmLayout.h"
#include "KRVHostPlayer.h"
#include "KRVHostReport.h"
#include "KRVHostRunner.h"
#include "KRVHostSceneReader.h"
#include "KRVHostSession.h"
#include "KRVJournal.h"
#include "KRVSettingRepository.h"

namespace {

using json = nlohmann::json;

// A command of these tests: it opens a dialog box whose title tells what the host gave it
// (an environment variable, a setting, the workbench, the pointer), counts the chosen line
// into a blocking box, marks a label when its 800 ms time-out fires and ends on OK.
class ProbeCmd : public KRVCommand {
 public:
  ProbeCmd() : KRVCommand("ShellProbeCmd") {}
  // The creation argument is ignored here, unlike in BarProbeCmd, where its presence decides
  // whether the bar is shown.
  static KRVBaseUnknown* Create(void*) { return new ProbeCmd; }

  // Reads the host's state once, so the title is a snapshot: a script has to set the variable, the
  // setting, the workbench and the pointer before it starts the command. With PROBE "on", Level 4,
  // workbench "Annotate" and pointer 12,34 the title is "on|4|Annotate|12,34". The method returns
  // while the dialog is still open; the callbacks registered here do the rest of the work.
  KRVStatusChangeRC Activate(KRVCommand*, KRVNotification*) override {
    // The starting values "unset" and -1 differ from those the dialog test sets, "on" and 4, so a
    // value that did not arrive shows in the title.
    std::string env = "unset";
    KRVGetEnvValue("PROBE", env);
    int level = -1;
    // Without a repository the reading is skipped and level stays -1.
    if (KRVSettingRepository* repository = KRVSettingRepository::GetRepository("ProbeRepo"))
      repository->ReadSetting("Level", level);
    int x = -1, y = -1;
    // The layout, its window and the viewer are used without a null check, so the command needs a
    // current editor window when it starts.
    KRVFrmWindow* window = KRVFrmLayout::GetCurrentLayout()->GetCurrentWindow();
    window->GetViewer()->GetMousePosition(x, y);
    KRVDialog* main = KRVApplicationFrame::GetFrame()->GetMainWindow();
    // Kept in a member, not a local, because Close() and the destructor both have to reach the
    // dialog after this method has returned.
    _pDialog = new KRVFrmDialog(main, "Probe");
    _pDialog->SetTitle(env + "|" + std::to_string(level) + "|" +
                       KRVFrmContext::GetContext()->GetWorkbenchName().Std() + "|" +
                       std::to_string(x) + "," + std::to_string(y));
    auto* list = new KRVDlgCombo(_pDialog, "Choice");
    list->SetLines({"All", "None", "By type"});
    _pStatus = new KRVDlgLabel(_pDialog, "Status");
    _pStatus->SetText("waiting");
    auto* count = new KRVDlgPushButton(_pDialog, "Count");
    // The callback runs when Count is pressed, long after this method has returned, so it captures
    // the two pointers by value; references to these locals would dangle.
    count->AddAnalyseNotificationCB(
        KRVDialog::Notification::Activate, [list, main](KRVDialog*, KRVDialog::Notification) {
          // The box is a child of the main window, not of the probe dialog, so it does not depend
          // on that dialog's lifetime.
          auto* box = new KRVDlgNotify(main, "Notif");
          // The selected line is read at the press, not when the callback is registered, so a
          // "choose" step played in between takes effect.
          box->DisplayBlocked("line " + std::to_string(list->GetSelect()), "Information");
          box->RequestDelayedDestruction();
        });
    // Captures the command itself, so the command has to live as long as its dialog can still send
    // OK; Close() ends the two together.
    _pDialog->AddAnalyseNotificationCB(KRVDialog::Notification::OK,
                                       [this](KRVDialog*, KRVDialog::Notification) { Close(); });
    // The command is passed both as the owner of the time-out and as the client handed back to
    // OnTimeOut. The destructor removes the time-out with the same pair, 800 and this, so a change
    // of the delay has to be made in both places. In the dialog test an advance of 799 leaves the
    // label at "waiting", and 1 more turns it to "tick".
    KRVApplication::MainApplication()->AddTimeOut(800, this, this, &ProbeCmd::OnTimeOut);
    // Shown last, when the controls and their callbacks are in place.
    _pDialog->SetVisibility(true);
    return KRVStatusChangeRCCompleted;
  }

  // Static because the time-out takes a plain function; the command comes back as the client given
  // to AddTimeOut, and the cast holds only while that client is a ProbeCmd.
  static void OnTimeOut(KRVBaseUnknown* client, void*) {
    static_cast<ProbeCmd*>(client)->_pStatus->SetText("tick");
  }

 protected:
  // Also serves a command that never got OK, as when a script stops at an error while the dialog
  // is open: the dialog is then still set and is given up here. After Close() the pointer is null
  // and the dialog is left alone.
  ~ProbeCmd() override {
    if (_pDialog) _pDialog->RequestDelayedDestruction();
    // Removed however the command ends, since a time-out that fired later would hand OnTimeOut a
    // destroyed command.
    KRVApplication::MainApplication()->RemoveTimeOut(800, this);
  }

 private:
  // Runs inside the dialog's own OK callback, so both the dialog and the command are ended by
  // delayed requests instead of being deleted on the spot.
  void Close() {
    _pDialog->RequestDelayedDestruction();
    // Cleared before the command's own end is requested, so that the destructor does not ask for
    // the dialog's destruction a second time.
    _pDialog = nullptr;
    RequestDelayedDestruction();
  }

  // Null before Activate and again after Close(); the destructor takes a non-null value to mean
  // that the dialog is still to be given up.
  KRVDialog* _pDialog = nullptr;
  // A child of the dialog, so it is not destroyed separately here. OnTimeOut writes through it.
  KRVDlgLabel* _pStatus = nullptr;
};

// A namespace-scope object, constructed before the tests run. The string is the name that scripts
// give to "start", and it has to stay equal to the one used in them.
const KRVCommandRegistration g_ProbeRegistration("ShellProbeCmd", &ProbeCmd::Create);

// The model and controller of a bar of these tests: two items, "Swap" and "Other", anchored
// at (1, 2, 3); a click shows a blocking box, in the main window, naming the item.
class ProbeBar : public KRVImplements<KRVIBarViewModel, KRVIBarViewController> {
 public:
  // The order gives the items their positions, counted from 1: "Swap" is 1 and "Other" is 2, the
  // numbers used by a "barClick" step and by the BarViewSelect entries of the journal. Name()
  // casts each item back to KRVCommand without a check, so no other type may be added.
  ProbeBar() {
    for (const char* name : {"Swap", "Other"})
      _Items.Append(KRVBaseUnknown_var::Adopt(new KRVCommand(name)));
  }
  // KRVIBarViewModel
  HRESULT GetItems(KRVBaseUnknown*, KRVListValKRVBaseUnknown_var& items) override {
    // Leaves a trace of each reading. The bar test expects an empty journal right after an
    // expectation on bubbleBars, which fails if the host's own reading of the items for a report
    // gets journaled.
    KRVJournal::Record("ProbeBarItems", "ProbeBar");
    items.Append(_Items);
    return S_OK;
  }
  HRESULT GetItemStyle(KRVBaseUnknown*, int& style) override {
    // The same for both items; the bar test checks it on "Swap".
    style = 2;
    return S_OK;
  }
  // This name and the two help texts are derived from the item, so a report that mixed up the
  // items would show it: "Swap" gives "Swap.bmp", "short Swap" and "help Swap".
  HRESULT GetIconName(KRVBaseUnknown* item, int, KRVString& name) override {
    name = Name(item) + ".bmp";
    return S_OK;
  }
  HRESULT GetShortHelp(KRVBaseUnknown* item, KRVUnicodeString& text) override {
    text = "short " + Name(item);
    return S_OK;
  }
  HRESULT GetHelp(KRVBaseUnknown* item, KRVUnicodeString& text) override {
    text = "help " + Name(item);
    return S_OK;
  }
  HRESULT GetBarOffset(KRVMathPoint2Df& offset) override {
    // A constant, like the anchor below; the bar test expects exactly [5, 6] and [1, 2, 3] in the
    // report.
    offset = KRVMathPoint2Df(5, 6);
    return S_OK;
  }
  // Refused, as is a new anchor point, so the position in the report cannot drift from the
  // constants returned here.
  HRESULT SetBarOffset(const KRVMathPoint2Df&) override { return E_NOTIMPL; }
  HRESULT GetBarAnchorPoint(KRVMathPointf& anchor) override {
    anchor = KRVMathPointf(1, 2, 3);
    return S_OK;
  }
  HRESULT SetBarAnchorPoint(const KRVMathPointf&) override { return E_NOTIMPL; }
  // KRVIBarViewController
  HRESULT OnSelect(KRVBaseUnknown* item) override {
    // The style 0x100200 is 1049088 in decimal, the form in which the report gives it and the bar
    // test expects it. The parent is the main window, reported as "MainWindow".
    auto* box =
        new KRVDlgNotify(KRVApplicationFrame::GetFrame()->GetMainWindow(), "Clicked", 0x100200);
    // The item's name becomes the text of the box, which lets a test tell from the notifications
    // which item a click reached.
    box->DisplayBlocked(Name(item), "Bar");
    box->RequestDelayedDestruction();
    return S_OK;
  }
  // Activation succeeds without any effect, so the boxes in a report come from OnSelect alone.
  HRESULT OnActivate(KRVBaseUnknown*) override { return S_OK; }

 private:
  // Valid for objects taken from _Items, which the constructor fills with KRVCommand objects; a
  // null or foreign item must not be passed.
  static std::string Name(KRVBaseUnknown* item) {
    return static_cast<KRVCommand*>(item)->GetName().Std();
  }
  // Filled in the constructor and not changed afterwards, so the positions stay the same between a
  // report and a click.
  KRVListValKRVBaseUnknown_var _Items;
};

// Puts a bar "ProbeBar" of a ProbeBar in the current viewer, shown when the command is started
// with an argument; the bar lives as long as the command.
class BarProbeCmd : public KRVCommand {
 public:
  explicit BarProbeCmd(bool shown) : KRVCommand("ShellBarProbeCmd"), _Shown(shown) {}
  // What counts is that an argument came, not what it holds: a null pointer gives a hidden bar.
  // BarClickWhileNoBarIsShown starts the command without an argument, the other bar scripts with
  // true.
  static KRVBaseUnknown* Create(void* argument) { return new BarProbeCmd(argument != nullptr); }

  // Connects the bar to the current viewer and to a fresh ProbeBar, and makes it visible as the
  // last step, when a container, a model and a controller are there to serve it. Like ProbeCmd, it
  // needs a current layout with a window and a viewer.
  KRVStatusChangeRC Activate(KRVCommand*, KRVNotification*) override {
    // This handle ends with the method. Later clicks still have to find the probe, so from then on
    // its life depends on the bar it is given to as model and controller.
    auto probe = KRVVar<ProbeBar>::Adopt(new ProbeBar);
    _pBar = KRVBarView_var::Adopt(new KRVBarView("ProbeBar"));
    _pBar->SetParentContainer(KRVFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetViewer());
    // One object plays both roles, each reached through its own interface. The temporary handle
    // lives until the end of the statement, so the raw pointer from get() is valid during the
    // call.
    _pBar->SetModel(KRVIBarViewModel_var(probe->Primary()).get());
    _pBar->SetController(KRVIBarViewController_var(probe->Primary()).get());
    // A hidden bar is still fully connected, which lets a test tell "no bar is shown" from a bar
    // that does not exist.
    _pBar->SetVisibility(_Shown ? 1 : 0);
    return KRVStatusChangeRCCompleted;
  }

 private:
  // Stored because the creation argument is known only when the command is made, while the bar is
  // built later, in Activate.
  bool _Shown;
  KRVBarView_var _pBar;
};

const KRVCommandRegistration g_BarProbeRegistration("ShellBarProbeCmd", &BarProbeCmd::Create);

// A part with two sets; enough to address objects and to toggle them.
const char kScene[] = R"({
  "editors": [{"name": "E1", "uiActive": "Root/Part1"}, {"name": "E2"}],
  "headers": [{"name": "Enable", "command": "KRVDfuEnableDisableDisplayCmd", "argument": true}],
  "model": [{"name": "Root", "kind": "product", "children": [
    {"name": "Part1", "kind": "part", "children": [
      {"name": "Set.1", "kind": "set", "children": [
        {"name": "Flatness.1", "kind": "tolerance", "zone": 0.1},
        {"name": "View.1", "kind": "view", "elements": ["Flatness.1"]}]},
      {"name": "Set.2", "kind": "set", "displayEnabled": false}]}]}]
})";

// Gives an empty string for a file that cannot be opened, without an error of its own; the example
// test therefore asserts that the text is not empty before it plays it.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest makes a new fixture object for each test, so neither the baseline nor the output of
// one test reaches the next.
class PlayTest : public ::testing::Test {
 protected:
  // Runs after the test body, when its local objects are gone. A session or handle kept in a
  // fixture member would still be alive here and would count as left behind.
  void TearDown() override { EXPECT_EQ(KRVLiveObjectCount(), _Baseline); }

  // Plays the scene with a separate script, which replaces any script the scene holds. Both texts
  // come from memory: "scene.json" and "script.json" are labels for the messages, as in
  // "script.json:2:58: at /script/1/select/1", and no such files are opened.
  int Run(const std::string& scene, const std::string& script, bool json = false) {
    std::ostringstream out, err;
    KRVHostRunOptions options;
    // Inside this method the parameter hides the json type of the enclosing namespace.
    options._Json = json;
    options._LibraryPath = KRV_DFC_LIBRARY;
    options._ModulesPath = KRV_HOST_MODULES;
    int status = KRVHostRunText(scene, "scene.json", &script, "script.json", options, out, err);
    // Each run overwrites both strings, so a test that plays twice has to check the first output
    // before it starts the second run.
    _Out = out.str();
    _Err = err.str();
    return status;
  }
  // A null script makes the host play the one inside the scene. The report format keeps its
  // default, and the example test relies on that when it looks for the summary ending ", 0
  // failed.".
  int RunScene(const std::string& scene, const std::string& file = "scene.json") {
    std::ostringstream out, err;
    KRVHostRunOptions options;
    options._LibraryPath = KRV_DFC_LIBRARY;
    options._ModulesPath = KRV_HOST_MODULES;
    int status = KRVHostRunText(scene, file, nullptr, "", options, out, err);
    _Out = out.str();
    _Err = err.str();
    return status;
  }

  // Taken while the fixture is constructed, before the test body. Objects that already exist then
  // are part of the baseline and do not count as left behind.
  long _Baseline = KRVLiveObjectCount();
  std::string _Out, _Err;
};

// Every example scene holds its own expectations, and leaves no host object behind.
class ExamplesPlay : public PlayTest, public ::testing::WithParamInterface<std::string> {};

// An expectation that fails gives another status than success, so the scene's own expectations are
// what is tested here; the checks on the output confirm that nothing was reported as an error and
// that the summary agrees.
TEST_P(ExamplesPlay, HoldTheirExpectations) {
  const std::string file = GetParam();
  // "<built-in demo>" is a marker, not a file name: it selects the scene compiled into the host,
  // so that scene is held to the same rules as the files.
  std::string text = file == "<built-in demo>"
                         ? std::string(KRVHostDemoScene())
                         : ReadText(std::filesystem::path(KRV_EXAMPLES_DIR) / file);
  ASSERT_FALSE(text.empty()) << file;
  EXPECT_EQ(RunScene(text, file), KRVHostExitSuccess) << _Err;
  EXPECT_EQ(_Err, "");
  // The comma and the space before the 0 matter: without them "10 failed." would match too.
  EXPECT_NE(_Out.find(", 0 failed."), std::string::npos) << _Out;
}

// Lists the examples when the test suite is instantiated, so a scene added to the directory is
// tested without a change here.
std::vector<std::string> ExampleScenes() {
  std::vector<std::string> files = {"<built-in demo>"};
  for (const auto& entry : std::filesystem::directory_iterator(KRV_EXAMPLES_DIR)) {
    const std::string name = entry.path().filename().string();
    // A name with ".script." is that of a separate script, which has no scene of its own to play.
    if (entry.path().extension() == ".json" && name.find(".script.") == std::string::npos)
      files.push_back(name);
  }
  // A directory is read in no fixed order, so the names are sorted to give the tests the same
  // order everywhere. The sort starts at the second entry to keep the demo first, and that entry
  // position is valid even when no file was found.
  std::sort(files.begin() + 1, files.end());
  return files;
}

INSTANTIATE_TEST_SUITE_P(Shell, ExamplesPlay, ::testing::ValuesIn(ExampleScenes()),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name, so everything else is dropped: "demo.json" becomes "demojson".
                           // The results have to stay distinct, and "a-b.json" and "ab.json" would
                           // both become "abjson".
                           std::string name;
                           for (char c : info.param)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// The rows are written with designated initializers, so a row may leave out the members that have
// defaults, but those it gives must follow the order of declaration.
struct PlayErrorCase {
  const char* _Name;
  const char* _Scene = nullptr;  // null: kScene
  const char* _Script;           // the script, replacing the scene's
  // Searched anywhere in the message, so a row may give the pointer alone, "at /script/1/click: ",
  // and leave out the file, line and column.
  const char* _Where;            // "file:line:column: at pointer: " in the message
  // Looked for separately from the place. It may stop in the middle of a list, as "(registered: "
  // does, so that a new entry does not break the row.
  const char* _Fragment;
  // Stays false for errors that depend on the state a script has reached, such as a press on a
  // dialog that is not shown; those can only be found while the steps are played.
  bool _BeforeAnyStep = false;  // no report came out
};

// GoogleTest finds this function through the argument's type and prints the case's name on a
// failure instead of the bytes of the struct.
void PrintTo(const PlayErrorCase& c, std::ostream* os) {
  *os << c._Name;
}

class PlayErrors : public PlayTest, public ::testing::WithParamInterface<PlayErrorCase> {};

TEST_P(PlayErrors, StopWithOneClearErrorAndStatusTwo) {
  const PlayErrorCase& c = GetParam();
  EXPECT_EQ(Run(c._Scene ? c._Scene : kScene, c._Script), KRVHostExitBadInput);
  // With a start position of 0, rfind can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(_Err.rfind("krvhost: ", 0), 0u) << _Err;
  EXPECT_NE(_Err.find(c._Where), std::string::npos) << _Err;
  EXPECT_NE(_Err.find(c._Fragment), std::string::npos) << _Err;
  // An error is one line that ends in a line break, so a single break means that the host stopped
  // at the first error and did not report others that follow from it.
  EXPECT_EQ(std::count(_Err.begin(), _Err.end(), '\n'), 1) << "one error: " << _Err;
  // Many of these scripts put a harmless "report" step before the wrong one. If the host played
  // steps before it had checked the whole script, that report would be on standard output.
  if (c._BeforeAnyStep) {
    EXPECT_EQ(_Out, "") << "a step ran before the error was found";
  }
}

// Lines and columns count from 1 within the raw string, so indenting a row anew moves them. In
// SelectedPathNamesNothing, 2:58 is the opening quote of "Root/Part1/Set.3" on the second line of
// the script. The indices in a pointer count from 0: /script/1/select/1 is the second path of the
// second step. A slash inside a key is written ~1, which turns "Root/Part1/Set.9" into
// Root~1Part1~1Set.9.
const PlayErrorCase kPlayErrors[] = {
    {._Name = "ViewElementNamesNothing",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "children": [
          {"name": "Flatness.1", "kind": "tolerance", "zone": 0.1},
          {"name": "View.1", "kind": "view", "elements": ["Flatness.1", "Flatness.2"]}]}]}]})",
     ._Script = R"({"script": [{"report": ""}]})",
     ._Where = "scene.json:4:73: at /model/0/children/0/children/1/elements/1: ",
     ._Fragment = "no \"Flatness.2\" under \"Root/Set.1\" (it holds: Flatness.1, View.1)",
     ._BeforeAnyStep = true},
    {._Name = "ViewElementThatIsAPart",
     ._Scene =
         R"({"model": [{"name": "Root", "kind": "product", "children": [{"name": "Part1", "kind": "part"},
        {"name": "Set.1", "kind": "set", "children": [
          {"name": "View.1", "kind": "view", "elements": ["Root/Part1"]}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/1/children/0/elements/0: ",
     ._Fragment = "\"Root/Part1\" is a KRVPart: the elements of a view or a capture are",
     ._BeforeAnyStep = true},
    {._Name = "SetIncludingAView",
     ._Scene = R"({"model": [{"name": "Root", "kind": "part", "children": [
        {"name": "Set.1", "kind": "set", "include": ["Root/Set.1/View.1"], "children": [
          {"name": "View.1", "kind": "view"}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/include/0: ",
     ._Fragment = "\"Root/Set.1/View.1\" is a KRVTPSView: a set holds annotations and",
     ._BeforeAnyStep = true},
    {._Name = "NameTakenTwice",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "P", "kind": "part"}, {"name": "P", "kind": "part"}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/1/name: ",
     ._Fragment = "the name \"P\" is taken under \"Root\"",
     ._BeforeAnyStep = true},
    {._Name = "UnknownFacet",
     ._Scene = R"({"model": [{"name": "Root", "kind": "object", "lateType": "KRVFolder",
        "facets": ["KRVIPrtPart", "KRVINoSuchThing"]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/facets/1: ",
     ._Fragment = "no facet \"KRVINoSuchThing\" exists",
     ._BeforeAnyStep = true},
    {._Name = "UIActivePathNamesNothing",
     ._Scene = R"({"editors": [{"name": "E", "uiActive": "Nowhere/Part1"}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /editors/0/uiActive: ",
     ._Fragment = "no root \"Nowhere\" (roots: none)",
     ._BeforeAnyStep = true},
    {._Name = "HeaderOfAnUnknownCommand",
     ._Scene = R"({"headers": [{"name": "H", "command": "KRVNoSuchCmd"}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /headers/0/command: ",
     ._Fragment = "no command class \"KRVNoSuchCmd\" is registered",
     ._BeforeAnyStep = true},
    {._Name = "ActiveViewThatIsNoView",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "activeView": "Flatness.1", "children": [
          {"name": "Flatness.1", "kind": "tolerance", "zone": 0.1}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/activeView: ",
     ._Fragment = "\"Root/Set.1/Flatness.1\" is not a view",
     ._BeforeAnyStep = true},
    {._Name = "SelectedPathNamesNothing",
     ._Script = R"({"script": [{"report": "before"},
                               {"select": ["Root/Part1", "Root/Part1/Set.3"]}]})",
     ._Where = "script.json:2:58: at /script/1/select/1: ",
     ._Fragment = "no \"Set.3\" under \"Root/Part1\" (it holds: Set.1, Set.2)",
     ._BeforeAnyStep = true},
    {._Name = "UnknownHeader",
     ._Script = R"({"script": [{"report": "before"}, {"click": "Disable"}]})",
     ._Where = "at /script/1/click: ",
     ._Fragment = "no command header \"Disable\" in the scene (headers: Enable)",
     ._BeforeAnyStep = true},
    {._Name = "UnknownCommandClass",
     ._Script = R"({"script": [{"report": "before"}, {"start": "KRVDfuNoSuchCmd"}]})",
     ._Where = "at /script/1/start: ",
     ._Fragment = "no command class \"KRVDfuNoSuchCmd\" is registered (registered: ",
     ._BeforeAnyStep = true},
    {._Name = "UnknownEditor",
     ._Script = R"({"script": [{"report": "before"}, {"editor": "E3"}]})",
     ._Where = "at /script/1/editor: ",
     ._Fragment = "no editor \"E3\" in the scene (editors: E1, E2)",
     ._BeforeAnyStep = true},
    {._Name = "UnknownReportPart",
     ._Script = R"({"script": [{"report": "before"}, {"expect": {"selection": []}}]})",
     ._Where = "at /script/1/expect/selection: ",
     ._Fragment = "unknown report part \"selection\" (parts: report, step,",
     ._BeforeAnyStep = true},
    {._Name = "ExpectedObjectNotInTheModel",
     ._Script = R"({"script": [{"report": "before"},
                               {"expect": {"objects": {"Root/Part1/Set.9": {"shown": true}}}}]})",
     ._Where = "at /script/1/expect/objects/Root~1Part1~1Set.9: ",
     ._Fragment = "no \"Set.9\" under \"Root/Part1\"",
     ._BeforeAnyStep = true},
    {._Name = "AskOfAnUnknownOperation",
     ._Script = R"({"script": [{"report": "before"},
                               {"ask": "IsShown", "of": "KRVDfuFacetServices"}]})",
     ._Where = "at /script/1/ask: ",
     ._Fragment = "no operation \"IsShown\" of \"KRVDfuFacetServices\" (operations: "
                  "IsDisplayEnabled,",
     ._BeforeAnyStep = true},
    {._Name = "AskOfAClassNothingIsAskedOf",
     ._Script = R"({"script": [{"ask": "Run", "of": "KRVNoSuchServices"}]})",
     ._Where = "at /script/0/of: ",
     ._Fragment = "the host's modules ask nothing of \"KRVNoSuchServices\" (asked: ",
     ._BeforeAnyStep = true},
    {._Name = "AskOfAnInterfaceWithoutItsObject",
     ._Script = R"({"script": [{"ask": "GetAllViews", "of": "KRVI3DMViewsOfComponent"}]})",
     ._Where = "at /script/0/of: ",
     ._Fragment = "\"KRVI3DMViewsOfComponent\" is an interface: ask it of an \"object\"",
     ._BeforeAnyStep = true},
    {._Name = "AskOfAClassThroughAnObject",
     ._Script = R"({"script": [{"ask": "IsDisplayEnabled", "object": "Root",
                                "interface": "KRVDfuFacetServices"}]})",
     ._Where = "at /script/0/interface: ",
     ._Fragment = "\"KRVDfuFacetServices\" is a class: ask it with \"of\"",
     ._BeforeAnyStep = true},
    {._Name = "AskWithBothForms",
     ._Script = R"({"script": [{"ask": "GetAllViews", "of": "KRVDfuFacetServices",
                                "object": "Root", "interface": "KRVI3DMViewsOfComponent"}]})",
     ._Where = "at /script/0/ask: ",
     ._Fragment = "expected what is asked: \"of\" an exported class, or \"object\"",
     ._BeforeAnyStep = true},
    {._Name = "AskOfAnObjectThatNamesNothing",
     ._Script = R"({"script": [{"ask": "GetAllViews", "object": "Root/Part9",
                                "interface": "KRVI3DMViewsOfComponent"}]})",
     ._Where = "at /script/0/object: ",
     ._Fragment = "no \"Part9\" under \"Root\" (it holds: Part1)",
     ._BeforeAnyStep = true},
    {._Name = "AskWithAnUnknownArgument",
     ._Script = R"({"script": [{"ask": "IsDisplayEnabled", "of": "KRVDfuFacetServices",
                                "arguments": {"object": "Root", "deep": true}}]})",
     ._Where = "script.json:2:65: at /script/0/arguments/deep: ",
     ._Fragment = "unknown argument \"deep\" of \"KRVDfuFacetServices::IsDisplayEnabled\" "
                  "(arguments: object)",
     ._BeforeAnyStep = true},
    {._Name = "AskWithAnArgumentOfTheWrongType",
     ._Script = R"({"script": [{"ask": "ListAllSets", "of": "KRVDfuFacetServices",
                                "arguments": {"root": "Root", "setOption": 1}}]})",
     ._Where = "script.json:2:76: at /script/0/arguments/setOption: ",
     ._Fragment = "expected true or false, found 1",
     ._BeforeAnyStep = true},
    {._Name = "AskWithAPathOfAListThatNamesNothing",
     ._Script = R"({"script": [{"ask": "DisplayAnnotSetAndAnnotForRelatedAnnot",
                                "of": "KRVDfuRelatedObjectsToolbox",
                                "arguments": {"root": "Root", "related": ["Root/Part1", "Root/X"]}}]})",
     ._Where = "at /script/0/arguments/related/1: ",
     ._Fragment = "no \"X\" under \"Root\"",
     ._BeforeAnyStep = true},
    {._Name = "AskOfAPathThatNamesNothing",
     ._Script = R"({"script": [{"ask": "IsDisplayEnabled", "of": "KRVDfuFacetServices",
                                "arguments": {"object": "Root/Part9"}}]})",
     ._Where = "at /script/0/arguments/object: ",
     ._Fragment = "no \"Part9\" under \"Root\" (it holds: Part1)",
     ._BeforeAnyStep = true},
    {._Name = "AskWithoutARequiredArgument",
     ._Script = R"({"script": [{"ask": "IsDisplayEnabled", "of": "KRVDfuFacetServices"}]})",
     ._Where = "at /script/0/ask: ",
     ._Fragment = "the argument \"object\" of \"KRVDfuFacetServices::IsDisplayEnabled\" is "
                  "missing",
     ._BeforeAnyStep = true},
    {._Name = "PickWhileNoCommandRuns",
     ._Script = R"({"script": [{"pick": "Root/Part1/Set.1"}]})",
     ._Where = "at /script/0/pick: ",
     ._Fragment = "no command runs, so nothing waits for a pick"},
    {._Name = "PressOnADialogNotShown",
     ._Script = R"({"script": [{"press": "OK", "dialog": "Filter_Wnd"}]})",
     ._Where = "at /script/0/dialog: ",
     ._Fragment = "no dialog \"Filter_Wnd\" is shown (shown: none)"},
    {._Name = "PressOfAButtonTheDialogLacks",
     ._Script = R"({"script": [{"start": "ShellProbeCmd"}, {"press": "Help", "dialog": "Probe"}]})",
     ._Where = "at /script/1/press: ",
     ._Fragment = "the dialog \"Probe\" has no button \"Help\""},
    {._Name = "PressOfALabel",
     ._Script =
         R"({"script": [{"start": "ShellProbeCmd"}, {"press": "Status", "dialog": "Probe"}]})",
     ._Where = "at /script/1/press: ",
     ._Fragment = "\"Status\" is a KRVDlgLabel, not a button"},
    {._Name = "ChooseALineTheListLacks",
     ._Script = R"({"script": [{"start": "ShellProbeCmd"},
                               {"choose": "By view", "dialog": "Probe", "list": "Choice"}]})",
     ._Where = "at /script/1/choose: ",
     ._Fragment = "no such line (lines: All, None, By type)"},
    {._Name = "ClickLinkWhileNoImmersiveTooltipIsShown",
     ._Script = R"({"script": [{"clickLink": "2"}]})",
     ._Where = "at /script/0/clickLink: ",
     ._Fragment = "no immersive tooltip is shown in the current viewer"},
    {._Name = "ClickLinkOfAnEmptyIdentifier",
     ._Script = R"({"script": [{"clickLink": ""}]})",
     ._Where = "at /script/0/clickLink: ",
     ._Fragment = "expected a hyperlink identifier",
     ._BeforeAnyStep = true},
    {._Name = "BarClickWhileNoBarIsShown",
     ._Script = R"({"script": [{"start": "ShellBarProbeCmd"}, {"barClick": 1}]})",
     ._Where = "at /script/1/barClick: ",
     ._Fragment = "no bar is shown"},
    {._Name = "BarClickOnABarNotShown",
     ._Script = R"({"script": [{"start": "ShellBarProbeCmd", "argument": true},
                               {"barClick": "Swap", "bar": "TPSBubbleBar"}]})",
     ._Where = "at /script/1/bar: ",
     ._Fragment = "no bar \"TPSBubbleBar\" is shown"},
    {._Name = "ReverseFlagOfAViewWithoutContour",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "View.1", "kind": "view", "light": true, "reverse": true}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "scene.json:3:72: at /model/0/children/0/children/0/reverse: ",
     ._Fragment = "only an extraction view has a reverse flag: give the view a \"contour\"",
     ._BeforeAnyStep = true},
    {._Name = "ViewBasedOnViewsWithoutContour",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "V", "kind": "view", "light": true},
          {"name": "W", "kind": "view", "light": true, "basedOn": ["V"]}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/1/basedOn: ",
     ._Fragment = "only an extraction view is based on views",
     ._BeforeAnyStep = true},
    {._Name = "RepresentationOfAViewThatIsNotLight",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "children": [
          {"name": "View.1", "kind": "view", "representation": "3D"}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/0/representation: ",
     ._Fragment = "only a light view has a representation",
     ._BeforeAnyStep = true},
    {._Name = "RepresentationOfAnUnknownKind",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "children": [
          {"name": "View.1", "kind": "view", "light": true, "representation": "3d"}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/0/representation: ",
     ._Fragment = "expected \"3D\" or \"2D\", found \"3d\"",
     ._BeforeAnyStep = true},
    {._Name = "BodyIdentifierTakenInItsReference",
     ._Scene = R"({"model": [{"name": "Ref", "kind": "object", "lateType": "KRVRepReference",
        "facets": ["KRVIPLMNavRepReference"], "children": [
          {"name": "Body.1", "kind": "body", "id": 7, "children": [{"name": "Face.1", "kind": "body", "id": 8}]},
          {"name": "Body.2", "kind": "body", "id": 8}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "scene.json:4:52: at /model/0/children/1/id: ",
     ._Fragment = "the identifier 8 is taken by \"Ref/Body.1/Face.1\"",
     ._BeforeAnyStep = true},
    {._Name = "BodyOutsideARepresentationReference",
     ._Scene = R"({"model": [{"name": "Folder", "kind": "object", "lateType": "KRVFolder",
        "children": [{"name": "Body.1", "kind": "body", "id": 1}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/id: ",
     ._Fragment = "a body belongs to a representation reference: \"Folder\" lacks the facet",
     ._BeforeAnyStep = true},
    {._Name = "BodyUnderAProduct",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product",
        "children": [{"name": "Body.1", "kind": "body", "id": 1}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/kind: ",
     ._Fragment = "a body cannot stand in a product (it belongs in an object or a body)",
     ._BeforeAnyStep = true},
    {._Name = "InstanceThatIsNotOne",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Asm", "kind": "product", "instance": "Root"}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/instance: ",
     ._Fragment = "\"Root\" is not a PLM instance (facet \"KRVIPLMNavInstance\")",
     ._BeforeAnyStep = true},
    {._Name = "LinkedComponentNamesNothing",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "C", "kind": "capture", "light": true,
           "productContext": {"components": ["Root", "Root/Gone"]}}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/0/productContext/components/1: ",
     ._Fragment = "no \"Gone\" under \"Root\"",
     ._BeforeAnyStep = true},
    {._Name = "FavoriteDescriptorNamesNothing",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "C", "kind": "capture", "light": true,
           "productContext": {"favorite": {"descriptor": "Root/Gone"}}}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/0/productContext/favorite/descriptor: ",
     ._Fragment = "no \"Gone\" under \"Root\"",
     ._BeforeAnyStep = true},
    {._Name = "KeptPathThroughNothing",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "C", "kind": "capture", "light": true,
           "productContext": {"externalLinks": true, "keptPaths": [["Root/Set.1", "Root/Gone"]]}}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/0/productContext/keptPaths/0/1: ",
     ._Fragment = "no \"Gone\" under \"Root\"",
     ._BeforeAnyStep = true},
    {._Name = "FavoriteOfAnUnknownForm",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "C", "kind": "capture", "light": true,
           "productContext": {"favorite": "broken"}}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/0/productContext/favorite: ",
     ._Fragment = "expected true, false, {\"descriptor\", \"instance\"} or \"unreadable\", "
                  "found \"broken\"",
     ._BeforeAnyStep = true},
    {._Name = "GeometryListThatIsNotAList",
     ._Scene = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "C", "kind": "capture", "light": true,
           "productContext": {"hiddenGeometry": [[11], null, 12]}}]}]}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /model/0/children/0/children/0/productContext/hiddenGeometry/2: ",
     ._Fragment = "expected an array",
     ._BeforeAnyStep = true},
    {._Name = "WindowOfAnUnknownType",
     ._Scene = R"({"editors": [{"name": "E", "window": {"type": "3d"}}]})",
     ._Script = R"({"script": []})",
     ._Where = "at /editors/0/window/type: ",
     ._Fragment = "expected \"3D\" or \"2D\", found \"3d\"",
     ._BeforeAnyStep = true},
    {._Name = "BarClickOnAnItemTheBarLacks",
     ._Script = R"({"script": [{"start": "ShellBarProbeCmd", "argument": true},
                               {"barClick": "Hide"}]})",
     ._Where = "at /script/1/barClick: ",
     ._Fragment = "no shown bar has that item (bars shown: ProbeBar; items: Swap, Other)"},
};

// The case's name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shell, PlayErrors, ::testing::ValuesIn(kPlayErrors),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(PlayTest, AFailedExpectationShowsExpectedAndActualAndTheScriptGoesOn) {
  // A failed expectation has its own status, distinct from bad input, because it does not end the
  // run: the report step after it is still played.
  EXPECT_EQ(Run(kScene, R"({"script": [
      {"expect": {"objects": {"Root/Part1/Set.2": {"displayEnabled": true}}}},
      {"report": "after"}]})"),
            KRVHostExitExpectationFailed);
  // The position is that of the expected value: after six blanks and "expect": on the second line,
  // its opening brace stands in column 18.
  EXPECT_NE(_Err.find("script.json:2:18: at /script/0/expect: expectation failed"),
            std::string::npos)
      << _Err;
  // kScene gives Set.2 a displayEnabled of false, the actual value shown. The line breaks and the
  // indentation are part of what is checked.
  EXPECT_NE(_Err.find("objects[\"Root/Part1/Set.2\"].displayEnabled\n    expected: true\n"
                      "    actual:   false"),
            std::string::npos)
      << _Err;
  EXPECT_NE(_Out.find("== Report 1 \"after\""), std::string::npos) << "later steps still run";
  EXPECT_NE(_Out.find("1 expectation, 1 failed."), std::string::npos);
}

TEST_F(PlayTest, JsonReportsAreOneDocumentPerLineWithEveryPart) {
  // The last argument of Run asks for JSON output. Two reports follow each other with no step
  // between them, which shows what a report resets.
  ASSERT_EQ(Run(kScene, R"({"script": [{"select": "Root/Part1/Set.2"}, {"click": "Enable"},
                                       {"report": "enabled"}, {"report": "again"}]})",
                true),
            KRVHostExitSuccess)
      << _Err;
  std::istringstream lines(_Out);
  std::vector<json> reports;
  // Each line is parsed by itself, and json::parse throws on text that is not one whole document,
  // so a summary or a report spread over several lines would fail the test.
  for (std::string line; std::getline(lines, line);) reports.push_back(json::parse(line));
  // An assertion that ends the test, since the checks below index both reports.
  ASSERT_EQ(reports.size(), 2u);
  // The names come from the reporter's own list, so a part added there is checked without a change
  // here.
  for (const json& report : reports)
    for (const std::string& part : KRVHostReporter::Parts())
      EXPECT_TRUE(report.contains(part)) << part;
  EXPECT_EQ(reports[0]["report"], "enabled");
  // The step is a pointer into the script with indices from 0; this report is the third step.
  EXPECT_EQ(reports[0]["step"], "/script/2");
  // Set.2 starts disabled in kScene, so true here is the effect of the click on the header
  // "Enable" on the selected set.
  EXPECT_EQ(reports[0]["objects"]["Root/Part1/Set.2"]["displayEnabled"], true);
  // The script gave a single path instead of a list; the report still shows the selection as an
  // array.
  EXPECT_EQ(reports[0]["cso"], json::array({"Root/Part1/Set.2"}));
  EXPECT_FALSE(reports[0]["journal"].empty());
  EXPECT_TRUE(reports[1]["journal"].empty()) << "the journal starts again after a report";
}

TEST_F(PlayTest, AnswersListEachAskWithWhatWasAskedItsStatusAndWhatCameBack) {
  // One question goes to an exported class, the other to an object through an interface that this
  // object lacks. The second gives a status in the answers and is no error of the script, so the
  // run still succeeds.
  ASSERT_EQ(Run(kScene, R"({"script": [
      {"ask": "GetObjectsToEnableOrDisableDisplay", "of": "KRVDfuFacetServices",
       "arguments": {"path": "Root/Part1/Set.1/View.1"}},
      {"ask": "GetAllViews", "object": "Root/Part1/Set.1/Flatness.1",
       "interface": "KRVI3DMViewsOfComponent"},
      {"report": "asked"}, {"report": "again"}]})",
                true),
            KRVHostExitSuccess)
      << _Err;
  std::istringstream lines(_Out);
  std::vector<json> reports;
  for (std::string line; std::getline(lines, line);) reports.push_back(json::parse(line));
  ASSERT_EQ(reports.size(), 2u);
  // This is plain equality of JSON values, stricter than an "expect" step: an extra key in an
  // answer fails here, while a partial match would let it pass.
  EXPECT_EQ(reports[0]["answers"], json::parse(R"([
      {"step": "/script/0", "ask": "GetObjectsToEnableOrDisableDisplay",
       "of": "KRVDfuFacetServices", "status": "S_OK",
       "answer": {"plmObject": "Root/Part1", "objects": ["Root/Part1/Set.1/View.1"]}},
      {"step": "/script/1", "ask": "GetAllViews", "object": "Root/Part1/Set.1/Flatness.1",
       "interface": "KRVI3DMViewsOfComponent", "status": "E_NOINTERFACE", "answer": {}}])"));
  EXPECT_EQ(reports[1]["answers"], json::array()) << "the answers start again after a report";
}

TEST_F(PlayTest, DialogsClockPointerSettingsAndEnvironmentReachTheHost) {
  ASSERT_EQ(Run(kScene, R"({"script": [
      {"environment": {"PROBE": "on", "OTHER": null}},
      {"setting": "ProbeRepo", "attribute": "Level", "value": 4},
      {"workbench": "Annotate"},
      {"pointer": [12, 34]},
      {"start": "ShellProbeCmd"},
      {"expect": {"dialogs": [{"name": "Probe", "title": "on|4|Annotate|12,34",
                               "controls": [{"name": "Choice", "texts": ["  All", "  None",
                                                                         "  By type"]},
                                            {"name": "Status", "texts": ["waiting"]},
                                            {"name": "Count"}]}],
                  "window": {"pointer": [12, 34]}}},
      {"choose": "By type", "dialog": "Probe", "list": "Choice"},
      {"press": "Count", "dialog": "Probe"},
      {"expect": {"notifications": [{"name": "Notif", "title": "Information", "text": "line 2",
                                     "answer": "OK"}]}},
      {"advance": 799},
      {"expect": {"dialogs": [{"controls": {"$includes": [{"texts": ["waiting"]}]}}]}},
      {"advance": 1},
      {"expect": {"clock": 800,
                  "dialogs": [{"controls": {"$includes": [{"texts": ["tick"]}]}}]}},
      {"press": "OK", "dialog": "Probe"},
      {"expect": {"dialogs": [], "command": {"running": null}}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

// A shown bar lists what its model shows, without journaling that reading; a click by name or
// by position reaches its controller, and the box it shows gives its parent and style.
TEST_F(PlayTest, BarsAreReportedAndClickedByItemNameOrPosition) {
  // "Other" is clicked by name and "Swap" by its position 1, and the journal records both clicks
  // by position, "2" and then "1". The report step before the expectations starts the journal
  // anew, so the empty journal expected next covers only the reading of the bar. The second
  // notification names just its text, as an expected object may be partial.
  ASSERT_EQ(Run(kScene, R"({"script": [
      {"start": "ShellBarProbeCmd", "argument": true},
      {"report": "shown"},
      {"expect": {"bubbleBars": [{"name": "ProbeBar", "visible": true, "container": "E1.Viewer",
                                  "anchor": [1, 2, 3], "offset": [5, 6],
                                  "items": [{"name": "Swap", "style": 2, "icon": "Swap.bmp",
                                             "shortHelp": "short Swap", "help": "help Swap"},
                                            {"name": "Other"}]}]}},
      {"expect": {"journal": []}},
      {"barClick": "Other"},
      {"barClick": 1, "bar": "ProbeBar"},
      {"expect": {"notifications": [{"name": "Clicked", "parent": "MainWindow", "style": 1049088,
                                     "title": "Bar", "text": "Other"},
                                    {"text": "Swap"}],
                  "journal": {"$includes": [{"operation": "BarViewSelect", "object": "ProbeBar",
                                             "arguments": "2"},
                                            {"operation": "BarViewSelect", "arguments": "1"}]}}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

TEST_F(PlayTest, LightObjectsStandUnderStructureWithTheirLightTypeAndShowAttribute) {
  // Light.1 gives no late type and no show attribute and is expected with KRVTPSLightTPS and shown
  // true, the defaults of its kind. The other two give their own late type, which the report has
  // to return as their kind, and Light.2 turns the show attribute off.
  ASSERT_EQ(Run(R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Light.1", "kind": "light", "boundingSphere": [1, 2, 3, 0.5]},
        {"name": "LightSet.1", "kind": "light", "lateType": "KRVTPSLightSet", "children": [
          {"name": "Light.2", "kind": "light", "lateType": "KRVTPSSubNode", "shown": false}]}]}]})",
                R"({"script": [{"expect": {"objects": {
        "Root/Light.1": {"kind": "KRVTPSLightTPS", "shown": true},
        "Root/LightSet.1": {"kind": "KRVTPSLightSet"},
        "Root/LightSet.1/Light.2": {"kind": "KRVTPSSubNode", "shown": false}}}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

TEST_F(PlayTest, InLightModeTheBodiesOfTheOwnersReferenceAreTessellatedForIt) {
  // The capture hides the geometry with identifier 2, so Body.2 ends hidden and Body.1 shown. The
  // bodies stand under Ref.1, while the capture's set stands under Rep.1, which is tied to Ref.1
  // by "reference"; the journal entry therefore names Rep.1, the owner, and not the reference.
  ASSERT_EQ(Run(R"({"host": {"lightMode": true},
    "headers": [{"name": "CaptureDisplay", "command": "KRVTPSCmdCaptureDisplay"}],
    "model": [
      {"name": "Ref.1", "kind": "object", "lateType": "KRVRepReference",
       "facets": ["KRVIPLMNavRepReference"], "children": [
        {"name": "Body.1", "kind": "body", "id": 1}, {"name": "Body.2", "kind": "body", "id": 2}]},
      {"name": "Root", "kind": "product", "children": [
        {"name": "Rep.1", "kind": "repOccurrence", "entityType": 3, "reference": "Ref.1",
         "children": [{"name": "Set.1", "kind": "set", "light": true, "children": [
           {"name": "C", "kind": "capture", "light": true,
            "productContext": {"hiddenGeometry": [[2]]}}]}]}]}]})",
                R"({"script": [{"select": "Root/Rep.1/Set.1/C"}, {"click": "CaptureDisplay"},
      {"expect": {"objects": {"Ref.1/Body.1": {"shown": true}, "Ref.1/Body.2": {"shown": false}},
                  "journal": {"$includes": [{"operation": "GetTessellatedDocument",
                                             "arguments": "Rep.1,1"}]}}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

TEST_F(PlayTest, AViewAnExtractionViewIsBasedOnIsNoTopLevelView) {
  // X has a contour, which makes it the one extraction view, and it is based on V. V therefore
  // drops out of the top-level views, while W, on which nothing is based, stays. The lists are
  // compared in order, so W has to come before X, as in the scene.
  ASSERT_EQ(Run(R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Set.1", "kind": "set", "light": true, "children": [
          {"name": "V", "kind": "view", "light": true},
          {"name": "W", "kind": "view", "light": true},
          {"name": "X", "kind": "view", "contour": {"points": [[0, 0, 0], [1, 0, 0]]},
           "basedOn": ["V"]}]}]}]})",
                R"({"script": [
      {"ask": "GetExtractionViews", "object": "Root/Set.1", "interface": "KRVI3DMViewsOfComponent"},
      {"ask": "GetTopLevelViews", "object": "Root/Set.1", "interface": "KRVI3DMViewsOfComponent"},
      {"expect": {"answers": [
        {"status": "S_OK", "answer": {"objects": ["Root/Set.1/X"]}},
        {"status": "S_OK", "answer": {"objects": ["Root/Set.1/W", "Root/Set.1/X"]}}]}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

TEST_F(PlayTest, ASelectedViewSectionsAWindowOfA3DLayoutOnly) {
  // The first editor, with a 2D window, is current at the start: selecting the view there leaves
  // clipping null and makes no clipping call. The same selection in the 3D editor does set a
  // clipping. The path is selected again after the switch because each editor has its own
  // selection.
  ASSERT_EQ(Run(R"({"host": {"selectionCheck": true}, "frame": {"workbench": "PrtWks"},
    "settings": {"KRVDfuCheckHeaderWkb": {"CheckCSO_PrtWks": 1}},
    "editors": [{"name": "Sheet", "uiActive": "Root/Part1", "window": {"type": "2D"}},
                {"name": "Editor", "uiActive": "Root/Part1"}],
    "model": [{"name": "Root", "kind": "product", "children": [
      {"name": "Part1", "kind": "part", "children": [
        {"name": "Set.1", "kind": "set", "children": [{"name": "View.1", "kind": "view"}]}]}]}]})",
                R"({"script": [
      {"select": "Root/Part1/Set.1/View.1"},
      {"expect": {"window": {"name": "Sheet", "type": "2D", "clipping": null},
                  "journal": {"$excludes": [{"operation": "RemoveFilterAndClipping"},
                                            {"operation": "ApplyFilterAndClipping"}]}}},
      {"report": "in the sheet"},
      {"editor": "Editor"},
      {"select": "Root/Part1/Set.1/View.1"},
      {"expect": {"window": {"name": "Editor", "type": "3D",
                             "clipping": {"class": "KRVDbrClipping"}}}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

TEST_F(PlayTest, AnErrorEventIsDispatchedThroughTheCurrentLayout) {
  // The expected journal is a plain array, so its length counts too: the dispatch has to be the
  // only call recorded for this step.
  ASSERT_EQ(Run(kScene, R"({"script": [
      {"errorEvent": {"code": 28, "message": "cannot apply", "detail": "no view"}},
      {"expect": {"journal": [{"operation": "DispatchCallbacks",
                               "arguments": "KRVTPSErrorEvent,0"}]}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

TEST_F(PlayTest, EachEditorKeepsItsSelectionAndItsWindow) {
  // E2 starts with empty selections although E1 has both kinds, and the return to E1 finds them as
  // they were, with the two selected paths in their order. A null "preselect" clears the
  // preselection.
  ASSERT_EQ(Run(kScene, R"({"script": [
      {"select": ["Root/Part1/Set.1", "Root/Part1"]},
      {"preselect": "Root/Part1/Set.1/View.1"},
      {"editor": "E2"},
      {"expect": {"cso": [], "pso": [], "frame": {"editor": "E2"}, "window": {"name": "E2"}}},
      {"editor": "E1"},
      {"expect": {"cso": ["Root/Part1/Set.1", "Root/Part1"], "pso": ["Root/Part1/Set.1/View.1"],
                  "window": {"name": "E1"}}},
      {"preselect": null},
      {"expect": {"pso": []}}]})"),
            KRVHostExitSuccess)
      << _Err;
}

TEST_F(PlayTest, ALibraryThatCannotBeLoadedIsBadInput) {
  // Calls the host directly, since Run and RunScene always set the library that does exist.
  std::ostringstream out, err;
  KRVHostRunOptions options;
  options._LibraryPath = "/nonexistent/libKRVDfcBase.so";
  EXPECT_EQ(KRVHostRunText(kScene, "scene.json", nullptr, "", options, out, err),
            KRVHostExitBadInput);
  // This error concerns a file as a whole, so the path of the library stands where other errors
  // give a file, line and column.
  EXPECT_EQ(err.str().rfind("krvhost: /nonexistent/libKRVDfcBase.so: cannot load the library", 0),
            0u)
      << err.str();
}

// An expectation builds only the parts it names: pairs of a click and an expectation on the
// selection render no journal at all, however long the script, and one on the journal renders
// the calls since the last report once.
TEST_F(PlayTest, ExpectationsRenderOnlyWhatTheyCompare) {
  // An object with one key, "script", whose array the loop fills with three steps per round: 600
  // steps, of which 200 are expectations, before the last one is added.
  json script = {{"script", json::array()}};
  for (int i = 0; i < 200; ++i) {
    // Alternates between Set.2 for even rounds and Set.1 for odd ones, so that the selection
    // changes before each click.
    script["script"].push_back({{"select", i % 2 ? "Root/Part1/Set.1" : "Root/Part1/Set.2"}});
    script["script"].push_back({{"click", "Enable"}});
    // Names only the command part, so comparing it gives the reporter no reason to render the
    // journal.
    script["script"].push_back({{"expect", {{"command", {{"running", nullptr}}}}}});
  }
  // Meant to fail: the selections and clicks have filled the journal by then. It is the one step
  // that makes the reporter render it.
  script["script"].push_back({{"expect", {{"journal", {{"$length", 0}}}}}});
  KRVHostScene scene;
  KRVHostError error;
  // The steps of a run are carried out one by one here because the test needs the player's
  // reporter, which KRVHostRunText does not hand out.
  ASSERT_TRUE(KRVHostSceneReader::ReadScene(kScene, "scene.json", scene, error)) << error.Format();
  KRVHostScript parsed;
  ASSERT_TRUE(KRVHostSceneReader::ReadScript(script.dump(), "script.json", parsed, error));
  scene._Script = std::move(parsed);
  std::ostringstream out, err;
  KRVHostRunOptions options;
  options._LibraryPath = KRV_DFC_LIBRARY;
  options._ModulesPath = KRV_HOST_MODULES;
  {
    // Declared after the scene and before the player, so the player is destroyed first, then the
    // session, then the scene whose script the player was given.
    KRVHostSession session;
    ASSERT_TRUE(session.Build(scene, options._LibraryPath, error, options._ModulesPath))
        << error.Format();
    KRVHostPlayer player(scene._Script, session, options, out, err);
    // Done before Play, and fatal on failure, so that the counts below come from a script that
    // passed its check.
    ASSERT_TRUE(player.Check(error)) << error.Format();
    EXPECT_EQ(player.Play(error), KRVHostExitExpectationFailed) << "the journal is not empty";
    // No report step occurs in the script, so the journal was never started anew and holds the
    // calls of all 200 rounds.
    const size_t calls = KRVJournal::Entries().size();
    // Makes the equality below meaningful: with a nearly empty journal, repeated rendering would
    // hardly show. If the expectations of the rounds rendered the journal as well, the rendered
    // count would grow far beyond the number of calls.
    EXPECT_GT(calls, 400u);
    // The journal expectation rendered each call once; the 600 others rendered none.
    EXPECT_EQ(player.Reporter().RenderedJournalEntries(), calls);
  }
}

TEST_F(PlayTest, AScriptFileReplacesTheScenesOwnScript) {
  std::string scene = std::string(kScene);
  // The last closing brace of kScene ends its outermost object, so the text lands there as one
  // more key, and the leading comma separates it from "model".
  scene.insert(scene.rfind('}'), R"(, "script": [{"expect": {"clock": 1}}])");
  // The clock stands at 0, so the scene's own script fails. The next run plays the same scene with
  // a script that expects 0, and it can succeed only if the scene's script is not played.
  EXPECT_EQ(RunScene(scene), KRVHostExitExpectationFailed);
  EXPECT_EQ(Run(scene, R"({"script": [{"expect": {"clock": 0}}]})"), KRVHostExitSuccess) << _Err;
}

struct CommandLineCase {
  const char* _Name;
  // Without the program name, which the test puts in front.
  std::vector<const char*> _Args;
  int _Status;
  const char* _Out;  // fragment of standard output
  const char* _Err;  // fragment of standard error
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
  *os << c._Name;
}

// Derives from PlayTest for the check on live objects; the output goes to streams of the test
// itself, so _Out and _Err stay unused.
class CommandLine : public PlayTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithTheRightStatus) {
  const CommandLineCase& c = GetParam();
  // The first entry stands for the program name, as in the arguments of a main function, so the
  // case's own arguments start at index 1.
  std::vector<const char*> argv = {"krvhost"};
  argv.insert(argv.end(), c._Args.begin(), c._Args.end());
  std::ostringstream out, err;
  // The vector has no null pointer after its last entry, unlike the array a real main receives, so
  // the count is what bounds the arguments.
  EXPECT_EQ(KRVHostMain(static_cast<int>(argv.size()), argv.data(), out, err), c._Status)
      << err.str();
  EXPECT_NE(out.str().find(c._Out), std::string::npos) << out.str();
  EXPECT_NE(err.str().find(c._Err), std::string::npos) << err.str();
}

// The demo row states the counts of the built-in scene, so a step, report or expectation added to
// that scene changes it. MissingScript names a scene from the examples directory, to leave the
// script as the file that cannot be opened; its path is joined from adjacent literals, which
// requires KRV_EXAMPLES_DIR to be a string literal.
const CommandLineCase kCommandLines[] = {
    {"Demo", {}, 0, "Played 11 steps: 3 reports, 3 expectations, 0 failed.", ""},
    {"DemoAsJson", {"demo", "--json"}, 0, "\"clock\":0,", ""},
    {"Help", {"--help"}, 0, "usage: krvhost", ""},
    {"Version", {"--version"}, 0, "krvhost 0.1.0", ""},
    {"MissingScene",
     {"run", "/nonexistent/scene.json"},
     2,
     "",
     "krvhost: /nonexistent/scene.json: cannot open the file"},
    {"MissingScript",
     {"run", KRV_EXAMPLES_DIR "/demo.json", "--script", "/nonexistent/s.json"},
     2,
     "",
     "krvhost: /nonexistent/s.json: cannot open the file"},
    {"RunWithoutScene", {"run"}, 2, "", "run needs a scene file"},
    {"UnknownOption", {"run", "x.json", "--verbose"}, 2, "", "unknown option \"--verbose\""},
    {"UnknownCommand", {"play", "x.json"}, 2, "", "unknown command \"play\""},
    {"ScriptWithoutRun", {"demo", "--script", "s.json"}, 2, "", "--script goes with run"},
    {"TwoScenes", {"run", "a.json", "b.json"}, 2, "", "unexpected argument \"b.json\""},
};

INSTANTIATE_TEST_SUITE_P(Shell, CommandLine, ::testing::ValuesIn(kCommandLines),
                         [](const auto& info) { return std::string(info.param._Name); });

}  // namespace
