/*
 * Drives the command that enables or disables the display of annotation sets and shows or hides
 * annotations and views, over a scene rebuilt for each test. A test fills the selection or picks a
 * path, starts the command with a null or non-null argument, and reads the journal, the objects'
 * state and the selection afterwards. Selected objects are treated on activation and end the
 * command; without usable ones it waits for a pick. The teardown compares the count of live
 * objects with the one taken before setup, so a reference left behind fails the test. The last
 * test runs in a fresh process because it changes a process-wide UI level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVAfrUILevelManager.h"
#include "KRVDfuEnableDisableDisplayCmd.h"
#include "KRVFreshProcess.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmObjectNames.h"
#include "KRVJournal.h"
#include "KRVStandInScene.h"
#include "KRVSysLog.h"

namespace {

constexpr const char* kCmd = "KRVDfuEnableDisableDisplayCmd";

// Root/Part1 holds the enabled Set.1 (Flatness.1, Text.1, View.1 of Flatness.1) and the
// disabled Set.2 (Note.2); "Loose" is a root outside any product, which resolves to no PLM
// object.
class EnableDisableDisplayCmdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _Scene = std::make_unique<KRVStandInScene>();
    _Scene->AddProduct("", "Root");
    _Scene->AddPart("Root", "Part1");
    _Scene->AddSet("Root/Part1", "Set.1");
    _Scene->AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    _Scene->AddAnnotation("Root/Part1/Set.1", "Text.1");
    _Scene->AddView("Root/Part1/Set.1", "View.1", {"Root/Part1/Set.1/Flatness.1"});
    // The last argument makes Set.2 start disabled, so enabling it is a real change, while
    // enabling Set.1 is not.
    _Scene->AddSet("Root/Part1", "Set.2", false);
    _Scene->AddAnnotation("Root/Part1/Set.2", "Note.2");
    _Scene->AddObject("", "Loose", "KRVTPSText", {"KRVITPSComponent", "KRVIVisProperties"});
    KRVFrmObjectNames::SetNamer(&KRVStandInScene::NameOf);
    _Session = std::make_unique<KRVFrmCommandSession>();
    KRVJournal::Clear();
    KRVSysLog::Clear();
  }
  // Session and scene must both be gone before the count is compared, since the objects they hold
  // are counted too. The session goes first because its commands refer to objects of the scene.
  void TearDown() override {
    _Session.reset();
    _Scene.reset();
    KRVFrmObjectNames::SetNamer({});
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }

  // Journal entries made by the selection change are dropped, so DisplayChanges reports only what
  // the command does next.
  void Select(const std::vector<std::string>& paths) {
    std::vector<KRVBaseUnknown_var> elements;
    for (const std::string& p : paths) elements.push_back(KRVBaseUnknown_var(_Scene->MakePath(p)));
    _Scene->Editor()->GetCSO()->SetElements(elements);
    KRVJournal::Clear();
  }
  // Gives the paths back in the same text form that Select takes, which lets tests compare both
  // lists directly.
  std::vector<std::string> Selected() const {
    std::vector<std::string> paths;
    for (const KRVBaseUnknown_var& e : _Scene->Editor()->GetCSO()->Elements())
      paths.push_back(KRVFrmObjectNames::OfPath(e.get()));
    return paths;
  }
  // The display changes, in order: "SetDisplayEnabled Set.2 ...", "SetShow View.1 ...".
  static std::vector<std::string> DisplayChanges() {
    // Set and object changes go into one list so that their relative order is checked. Arguments
    // are left out, so the list tells what changed but not in which direction; Enabled and Show
    // read that from the objects.
    std::vector<std::string> changes;
    for (const KRVJournal::Entry& e : KRVJournal::Entries())
      if (e._Operation == "SetDisplayEnabled" || e._Operation == "SetShow")
        changes.push_back(e._Operation + " " + e._Object);
    return changes;
  }
  // The path must name an object in the scene, since the result of Find is used directly.
  bool Enabled(const char* set) const { return _Scene->Find(set)->DisplayEnabled(); }
  int Show(const char* object) const { return _Scene->Find(object)->ShowAttr(); }
  // The choice travels as the pointer itself: the address of _Argument enables, null disables. The
  // value stored in _Argument plays no part.
  HRESULT Start(bool enable) { return _Session->StartCommand(kCmd, enable ? &_Argument : nullptr); }

  // Member initializers run before SetUp, so this count is taken before the scene creates any
  // object.
  long _Baseline = KRVLiveObjectCount();
  int _Argument = 0;
  std::unique_ptr<KRVStandInScene> _Scene;
  std::unique_ptr<KRVFrmCommandSession> _Session;
};

struct ToggleCase {
  const char* _Name;
  bool _Enable;
  std::vector<std::string> _Selection;
  std::vector<std::string> _Changes;  // display changes, in order
};

void PrintTo(const ToggleCase& c, std::ostream* os) {
  *os << c._Name;
}

class PreSelectedTest : public EnableDisableDisplayCmdTest,
                        public ::testing::WithParamInterface<ToggleCase> {};

// Started with objects selected, the command changes them at once and ends, with the treated
// paths still selected.
TEST_P(PreSelectedTest, TogglesTheSelectionAtOnceAndKeepsItSelected) {
  const ToggleCase& c = GetParam();
  // The selection must be in place before the start, because activation reads it once and ends the
  // command.
  Select(c._Selection);
  ASSERT_EQ(Start(c._Enable), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_EQ(DisplayChanges(), c._Changes);
  // The order is unchanged too, even though the objects are treated from last to first.
  EXPECT_EQ(Selected(), c._Selection);
  EXPECT_TRUE(KRVSysLog::Entries().empty());
}

// Objects already in the wanted state leave no entry. Disabling Part1 therefore lists only Set.1,
// because Set.2 starts disabled, and enabling the enabled Set.1 lists nothing. A view brings its
// elements with it, directly after itself.
const ToggleCase kToggleCases[] = {
    {._Name = "EnableDisabledSet",
     ._Enable = true,
     ._Selection = {"Root/Part1/Set.2"},
     ._Changes = {"SetDisplayEnabled Set.2"}},
    {._Name = "EnableEnabledSetChangesNothing",
     ._Enable = true,
     ._Selection = {"Root/Part1/Set.1"},
     ._Changes = {}},
    {._Name = "DisableEnabledSet",
     ._Enable = false,
     ._Selection = {"Root/Part1/Set.1"},
     ._Changes = {"SetDisplayEnabled Set.1"}},
    {._Name = "PartTogglesTheSetsDirectlyUnderIt",
     ._Enable = false,
     ._Selection = {"Root/Part1"},
     ._Changes = {"SetDisplayEnabled Set.1"}},
    {._Name = "ViewHidesItselfThenItsElements",
     ._Enable = false,
     ._Selection = {"Root/Part1/Set.1/View.1"},
     ._Changes = {"SetShow View.1", "SetShow Flatness.1"}},
    // Last selected first: the set, then the annotation, then the view.
    {._Name = "LastSelectedFirst",
     ._Enable = false,
     ._Selection = {"Root/Part1/Set.1/View.1", "Root/Part1/Set.1/Text.1", "Root/Part1/Set.1"},
     ._Changes = {"SetDisplayEnabled Set.1", "SetShow Text.1", "SetShow View.1",
                  "SetShow Flatness.1"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PreSelectedTest, ::testing::ValuesIn(kToggleCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(EnableDisableDisplayCmdTest, DisablingAPartReachesEverySetDirectlyUnderIt) {
  Select({"Root/Part1"});
  ASSERT_EQ(Start(false), S_OK);
  EXPECT_FALSE(Enabled("Root/Part1/Set.1"));
  EXPECT_FALSE(Enabled("Root/Part1/Set.2"));
  Select({"Root/Part1"});
  // Set.2 was disabled from the start, so the first pass proves nothing about it; only this
  // enabling pass shows that the command reaches both sets.
  ASSERT_EQ(Start(true), S_OK);
  EXPECT_TRUE(Enabled("Root/Part1/Set.1"));
  EXPECT_TRUE(Enabled("Root/Part1/Set.2"));
}

TEST_F(EnableDisableDisplayCmdTest, WithNothingSelectedWaitsForAPickAndSelectsIt) {
  ASSERT_EQ(Start(true), S_OK);
  ASSERT_TRUE(_Session->IsWaitingForPick());
  auto waiting = KRVJournal::Of("WaitingForPick");
  ASSERT_EQ(waiting.size(), 1u);
  // The entry names the command and then its agent, joined by a dot, which shows which agent the
  // pick will go to.
  EXPECT_EQ(waiting.front()._Arguments,
            "KRVDfuEnableDisableDisplayCmd.KRVDfuEnableDisableSelAgent");
  EXPECT_TRUE(DisplayChanges().empty());

  KRVPathElement_var pick = _Scene->MakePath("Root/Part1/Set.2");
  EXPECT_EQ(_Session->Pick(pick), S_OK);
  EXPECT_TRUE(Enabled("Root/Part1/Set.2"));
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  // The selection was empty before, so this path can only come from the command adding what it
  // treated.
  EXPECT_EQ(Selected(), std::vector<std::string>{"Root/Part1/Set.2"});
}

TEST_F(EnableDisableDisplayCmdTest, SelectedPathWithoutAPLMObjectIsNotHandedToTheAgent) {
  Select({"Loose"});
  ASSERT_EQ(Start(false), S_OK);
  EXPECT_TRUE(_Session->IsWaitingForPick());  // the agent got nothing
  EXPECT_EQ(Show("Loose"), 0);

  Select({"Loose", "Root/Part1/Set.1/Text.1"});
  // The command from the first start is still waiting here; after this start none is left running.
  ASSERT_EQ(Start(false), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_EQ(DisplayChanges(), std::vector<std::string>{"SetShow Text.1"});
  EXPECT_EQ(Show("Loose"), 0);
  // The treated path is added to the selection, which keeps what it had.
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Loose", "Root/Part1/Set.1/Text.1"}));
}

TEST_F(EnableDisableDisplayCmdTest, SelectedElementThatIsNoPathIsReportedAndSkipped) {
  // This is the object itself rather than a path to it. Select builds only paths, so the selection
  // is filled directly below.
  KRVBaseUnknown_var loose(_Scene->Find("Loose"));
  KRVBaseUnknown_var set(_Scene->MakePath("Root/Part1/Set.2"));
  _Scene->Editor()->GetCSO()->SetElements({loose, set});
  ASSERT_EQ(Start(true), S_OK);
  EXPECT_TRUE(Enabled("Root/Part1/Set.2"));
  // One entry for two selected elements: the object is reported, and the walk still goes on to the
  // set.
  ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
  EXPECT_NE(KRVSysLog::Entries().front()._Message.find("NULL handler: path"), std::string::npos)
      << KRVSysLog::Entries().front()._Message;
}

TEST_F(EnableDisableDisplayCmdTest, WithoutAnEditorActivationFailsAndThePickDoesNotEnd) {
  KRVFrmEditor::SetCurrentEditor(nullptr);
  // StartCommand succeeds even though activation returns 1; the failure shows only in the
  // CommandActivated entry and the log.
  ASSERT_EQ(Start(true), S_OK);
  auto activated = KRVJournal::Of("CommandActivated");
  ASSERT_EQ(activated.size(), 1u);
  EXPECT_EQ(activated.front()._Arguments, "rc=1");
  EXPECT_EQ(KRVSysLog::Entries().size(), 1u);
  ASSERT_TRUE(_Session->IsWaitingForPick());

  // The objects are changed, but with no current selection to keep them the action fails
  // and the command does not end.
  KRVPathElement_var pick = _Scene->MakePath("Root/Part1/Set.2");
  EXPECT_EQ(_Session->Pick(pick), S_OK);
  EXPECT_TRUE(Enabled("Root/Part1/Set.2"));
  EXPECT_EQ(KRVJournal::Of("ActionFailed").size(), 1u);
  // One entry comes from the failed activation and the second from the failed action after the
  // pick.
  EXPECT_EQ(KRVSysLog::Entries().size(), 2u);
  EXPECT_NE(_Session->GetRunningCommand(), nullptr);
  // The current editor is static state, so it is put back before the teardown destroys the scene.
  KRVFrmEditor::SetCurrentEditor(_Scene->Editor());
}

TEST_F(EnableDisableDisplayCmdTest, WithoutItsAgentActivationWalksNothing) {
  Select({"Root/Part1/Set.2", "Root/Part1"});
  // Created but never built: the command has no agent.
  auto command = KRVVar<KRVDfuEnableDisableDisplayCmd>::Adopt(
      static_cast<KRVDfuEnableDisableDisplayCmd*>(fctCreateKRVDfuEnableDisableDisplayCmd(nullptr)));
  ASSERT_TRUE(command);
  // Activate is called directly, without a session, so its return value can be read here instead
  // of from the journal.
  EXPECT_EQ(command->Activate(nullptr, nullptr), 1);
  EXPECT_EQ(KRVSysLog::Entries().size(), 1u);
  // Select emptied the journal, so any entry would come from activation. The message calls front()
  // safely, because GoogleTest evaluates it only when the check fails, that is, when there is an
  // entry.
  EXPECT_TRUE(KRVJournal::Entries().empty()) << KRVJournal::Entries().front()._Operation;
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Root/Part1/Set.2", "Root/Part1"}));
}

TEST_F(EnableDisableDisplayCmdTest, BuildsOneSelectionStateAndAnswersItsResources) {
  ASSERT_EQ(Start(true), S_OK);
  auto* command = dynamic_cast<KRVDfuEnableDisableDisplayCmd*>(_Session->GetRunningCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsAKindOf(kCmd));
  EXPECT_TRUE(command->IsAKindOf("KRVStateCommand"));
  EXPECT_EQ(command->GetBehavior(), 0u);
  EXPECT_EQ(command->GetMode(), 0);
  KRVCommandState* state = command->GetCurrentState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->GetName().Std(), "pSelectionState");
  ASSERT_EQ(state->GetAgents().size(), 1u);
  KRVVar<KRVPathElementAgent> agent(state->GetAgents().front());
  ASSERT_TRUE(agent);
  EXPECT_EQ(agent->GetName().Std(), "KRVDfuEnableDisableSelAgent");
  EXPECT_EQ(agent->GetElementTypes(), std::vector<std::string>{"KRVBaseUnknown"});
  EXPECT_EQ(agent->GetBehavior(), 0x00840800u);
  // The agent does not follow the selection by itself; selected paths reach it through the
  // command's activation, which is where those without a PLM object are held back.
  EXPECT_FALSE(agent->IsCSOClient());

  // Each level goes one class up: the command, KRVStateCommand, then KRVCommand. Level 3 lies
  // beyond the last of them and answers an empty string.
  const char* expected[] = {kCmd, "KRVStateCommand", "KRVCommand", ""};
  for (int level = 0; level < 4; ++level) {
    EXPECT_EQ(command->GetResourceClass(level).Std(), expected[level]) << level;
    EXPECT_EQ(command->GetResourceFilename(level).Std(), expected[level]) << level;
  }
  EXPECT_FALSE(command->IsOtherResourceFile(0));
}

TEST_F(EnableDisableDisplayCmdTest, AnyNonNullArgumentEnablesWithoutBeingRead) {
  Select({"Root/Part1/Set.2"});
  // Address 1 points to no usable object, so reading through the argument would very likely crash
  // the test.
  ASSERT_EQ(_Session->StartCommand(kCmd, reinterpret_cast<void*>(0x1)), S_OK);
  EXPECT_TRUE(Enabled("Root/Part1/Set.2"));
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

// The set option only reaches the host at the phase-2 UI level, where the sets come from its
// navigation toolbox: activation qualifies the selection without it, the action lists the sets
// to change with it.
TEST(EnableDisableDisplayCmdPhase2DeathTest, QualifiesWithoutTheSetOptionAndActsWithIt) {
  KRVInFreshProcess([](KRVFreshProcessChecks& check) {
    KRVAfrUILevelManager::SetPhase2UILevel(true);
    {
      // The inner scope destroys the session first and then the scene, so that both are gone when
      // live objects are counted below.
      KRVStandInScene scene;
      scene.AddProduct("", "Root");
      scene.AddSet("Root", "RootSet");
      KRVFrmCommandSession session;
      scene.Editor()->GetCSO()->SetElements({KRVBaseUnknown_var(scene.MakePath("Root"))});
      KRVJournal::Clear();
      check(session.StartCommand(kCmd, nullptr) == S_OK, "StartCommand");
      check(!scene.Find("Root/RootSet")->DisplayEnabled(), "the product's set is disabled");
      // All calls are joined into one string, which checks their number, order and arguments
      // together: first the qualification with setOption=false, then the action with
      // setOption=true.
      std::string calls;
      for (const KRVJournal::Entry& e : KRVJournal::Of("GetAnnotSetsFromCtx"))
        calls += e._Object + " " + e._Arguments + ";";
      check(calls == "Root scope=0,setOption=false;Root scope=0,setOption=true;",
            "toolbox calls: " + calls);
    }
    // A fresh process has no earlier objects, so the count is compared with zero instead of a
    // baseline.
    check(KRVLiveObjectCount() == 0, "host objects leaked");
  });
}

}  // namespace
