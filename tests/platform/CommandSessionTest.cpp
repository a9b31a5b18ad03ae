/*
 * Drives a command session with small state commands and checks the outcome in the journal and in
 * a shared script. A test fills g_Script to choose how PickCmd builds its graph and answers,
 * starts a command by name or through a header, then sends picks or changes the selection. PickCmd
 * writes the values its agent held back into the script. The fixture resets the platform, names
 * the model objects, makes an editor current and then opens the session. On the way out it ends
 * the session first, which cancels a running command, and finally compares live object counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVCommandDictionary.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmEditor.h"
#include "KRVFrmObjectNames.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVSysLog.h"

namespace {

// The type the selection agents ask for. Part implements it and Product does not, so a path of
// products alone gives an agent nothing to take.
class KRVITestPart : public KRVInterface<KRVITestPart> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITestPart"}; }
};

// Model objects of the tests carry a name for the journal.
class Named {
 public:
  explicit Named(std::string name) : _Name(std::move(name)) {}
  virtual ~Named() = default;
  std::string _Name;
};

class Product : public KRVBaseUnknown, public Named {
 public:
  using Named::Named;
};

class Part : public KRVITestPart, public Named {
 public:
  using Named::Named;
};

// What the test commands saw, and how they answer.
struct Script {
  // This flag and the next are read while PickCmd builds its graph, so they must be set before the
  // command starts.
  bool _CSOClient = false;
  bool _Filter = false;
  std::vector<bool> _Answers;  // per action run; true once they run out
  void* _Argument = nullptr;
  std::vector<std::vector<std::string>> _Values;  // the agent's values, per action run
};
// Global because the session creates the commands through registered factories, out of the test's
// reach. SetUp clears it, so one test's answers do not leak into the next.
Script g_Script;

// One agent of parts, one transition to the end whose action records the agent's values.
class PickCmd : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVMetaObject::Class("PickCmd", KRVStateCommand::MetaObject(), "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit PickCmd(void* argument) : KRVStateCommand("PickCmd") { g_Script._Argument = argument; }

  // Creates the agent, attaches it to the initial state and adds the single transition. Until this
  // has run, _pAgent is null.
  void BuildGraph() override {
    _pAgent = new KRVPathElementAgent("PickAgent", "KRVITestPart", 0x800800);
    if (g_Script._CSOClient) _pAgent->AddCSOClient();
    if (g_Script._Filter)
      _pAgent->SetAcquisitionFilter(
          [](KRVPathElementAgent& agent) {
            // rfind with position 0 matches only at the start of the name. "Frozen.1" gives 0, so
            // the filter answers false and the pick is refused; "Part1" gives npos and passes.
            return KRVFrmObjectNames::Of(agent.GetElementValue()).rfind("Frozen", 0) != 0;
          },
          "NotFrozen");
    KRVCommandState* state = GetInitialState("pSelectionState");
    state->AddDialogAgent(_pAgent);
    // The null target means the end of the command. The transition holds once the agent has a
    // value, and its action must return true for the command to end.
    AddTransition(state, nullptr, IsOutputSetCondition(_pAgent), Action(&PickCmd::Apply));
  }

  bool Apply(void*) {
    std::vector<std::string> values;
    // The list is null while the agent has no value; the run is then recorded as an empty list.
    if (KRVSO* list = _pAgent->GetListOfValues())
      for (const KRVBaseUnknown_var& value : list->Elements())
        values.push_back(KRVFrmObjectNames::OfPath(value.get()));
    // Taken before the push, so it is the zero-based number of this run. With _Answers = {false},
    // run 0 fails, and run 1 lies past the end and succeeds.
    size_t run = g_Script._Values.size();
    g_Script._Values.push_back(values);
    return run < g_Script._Answers.size() ? g_Script._Answers[run] : true;
  }

  KRVPathElementAgent* Agent() const { return _pAgent; }

 protected:
  // Protected, so outside code cannot delete a command directly; its life ends through its
  // references or a delayed destruction.
  ~PickCmd() override {
    // The graph may never have been built, as when a test only makes the command to ask what it
    // is. The agent is released by request, and the journal shows it destroyed after its command.
    if (_pAgent) _pAgent->RequestDelayedDestruction();
    _pAgent = nullptr;
  }

 private:
  KRVPathElementAgent* _pAgent = nullptr;
};

// The argument comes from the header that starts the command; it is null when the command is
// started by name alone.
KRVBaseUnknown* fctCreatePickCmd(void* argument) {
  return new PickCmd(argument);
}

// A dialog agent accepted when the graph is built ends the command at once through the
// second transition, unless the selection agent is already set from the current selection.
class DialogCmd : public KRVStateCommand {
 public:
  DialogCmd() : KRVStateCommand("DialogCmd") {}
  void BuildGraph() override {
    _pSelection = new KRVPathElementAgent("SelectionAgent", "KRVITestPart");
    _pSelection->AddCSOClient();
    _pNothing = new KRVDialogAgent("NothingSelectedAgent");
    // Accepted before the state is entered, so this agent's condition already holds when the
    // transitions are first tested.
    _pNothing->Accept();
    KRVCommandState* state = GetInitialState("pSelectState");
    state->AddDialogAgent(_pSelection);
    state->AddDialogAgent(_pNothing);
    // Added before the other transition on purpose of order: when both conditions hold, this one
    // fires and the command ends with "selection" recorded.
    AddTransition(state, nullptr, IsOutputSetCondition(_pSelection), [] {
      g_Script._Values.push_back({"selection"});
      return true;
    });
    // Without an action nothing is recorded, so an empty _Values tells that the command ended this
    // way.
    AddTransition(state, nullptr, IsOutputSetCondition(_pNothing));
  }

 protected:
  ~DialogCmd() override {
    _pSelection->RequestDelayedDestruction();
    _pNothing->RequestDelayedDestruction();
  }

 private:
  KRVPathElementAgent* _pSelection = nullptr;
  KRVDialogAgent* _pNothing = nullptr;
};

KRVBaseUnknown* fctCreateDialogCmd(void*) {
  return new DialogCmd;
}

// Two states whose transitions always hold.
class LoopCmd : public KRVStateCommand {
 public:
  LoopCmd() : KRVStateCommand("LoopCmd") {}
  void BuildGraph() override {
    KRVCommandState* a = GetInitialState("A");
    KRVCommandState* b = AddDialogState("B");
    KRVCommandCondition always{"always", [] { return true; }};
    // Neither transition waits for input, so A and B would alternate forever if the session did
    // not limit the run.
    AddTransition(a, b, always);
    AddTransition(b, a, always);
  }
};

KRVBaseUnknown* fctCreateLoopCmd(void*) {
  return new LoopCmd;
}
// Stands for a factory that fails; the session answers E_OUTOFMEMORY.
KRVBaseUnknown* fctCreateNothing(void*) {
  return nullptr;
}
// Gives a live object of the wrong type. The session must release it as well as refuse it, or the
// count in TearDown would be off by one.
KRVBaseUnknown* fctCreateNotACommand(void*) {
  return new Product("NotACommand");
}

// Reduces the journal to the wanted operations, in journal order and not in the order of the
// argument. An entry becomes its operation and object, such as "Destroyed PickCmd".
std::vector<std::string> Operations(const std::vector<std::string>& wanted) {
  std::vector<std::string> seen;
  for (const KRVJournal::Entry& e : KRVJournal::Entries())
    for (const std::string& w : wanted)
      if (e._Operation == w) seen.push_back(e._Operation + " " + e._Object);
  return seen;
}

class CommandSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Script = {};
    KRVPlatformReset::Run();
    KRVFrmObjectNames::SetNamer([](KRVBaseUnknown* object) {
      // Named is not a base of KRVBaseUnknown, so the cast goes across the object at run time.
      // Objects that carry no name give an empty string.
      auto* named = dynamic_cast<Named*>(object);
      return named ? named->_Name : std::string();
    });
    _Editor = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
    KRVFrmEditor::SetCurrentEditor(_Editor.get());
    _Session = std::make_unique<KRVFrmCommandSession>();
  }
  void TearDown() override {
    // The session goes first because a running command may still use the paths and the editor.
    _Session.reset();
    _Paths.clear();
    _Editor = nullptr;
    // Asked before the platform reset, so that it tells whether the session itself left
    // destructions pending.
    EXPECT_EQ(KRVFrmDelayedDestruction::PendingCount(), 0);
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }

  // Root/<part name>: a product with one part under it.
  KRVPathElement* PartPath(const std::string& part) {
    auto root = KRVBaseUnknown_var::Adopt(new Product("Root"));
    KRVBaseUnknown_var leaf = KRVVar<KRVITestPart>::Adopt(new Part(part));
    // _Paths keeps the path alive until TearDown, so the raw pointer returned stays good for the
    // whole test. Later calls may move the references in the vector but not the paths they refer
    // to.
    _Paths.push_back(KRVPathElement_var::Adopt(new KRVPathElement({root, leaf})));
    return _Paths.back().get();
  }
  KRVPathElement* ProductPath() {
    // A path without any part, used where an agent has to refuse or skip it.
    auto root = KRVBaseUnknown_var::Adopt(new Product("Root"));
    _Paths.push_back(KRVPathElement_var::Adopt(new KRVPathElement({root})));
    return _Paths.back().get();
  }
  void Select(const std::vector<KRVPathElement*>& paths) {
    std::vector<KRVBaseUnknown_var> elements(paths.begin(), paths.end());
    // Replaces the whole selection in one change, so a waiting client sees all the paths together
    // and in this order.
    _Editor->GetCSO()->SetElements(elements);
  }

  // Declared first and so initialised first, ahead of the registrations and everything SetUp
  // creates.
  long _Baseline = KRVLiveObjectCount();
  // The registrations last as long as the fixture: they are in place before SetUp opens the
  // session and still there when TearDown ends it.
  KRVCommandRegistration _Pick{"PickCmd", &fctCreatePickCmd};
  KRVCommandRegistration _Dialog{"DialogCmd", &fctCreateDialogCmd};
  KRVCommandRegistration _Loop{"LoopCmd", &fctCreateLoopCmd};
  KRVCommandRegistration _Nothing{"NothingCmd", &fctCreateNothing};
  KRVCommandRegistration _NotACommand{"NotACommand", &fctCreateNotACommand};
  KRVFrmEditor_var _Editor;
  // Held by pointer so that a test or TearDown can end the session at a chosen moment.
  std::unique_ptr<KRVFrmCommandSession> _Session;
  std::vector<KRVPathElement_var> _Paths;
};

TEST_F(CommandSessionTest, HeaderStartsTheCommandWhichWaitsRefusesAndEndsOnAnAcceptedPick) {
  // Only the address matters: it must arrive unchanged at the command's constructor.
  int argument = 0;
  auto header = KRVCommandHeader_var::Adopt(
      new KRVCommandHeader("PickHdr", "TestLibrary", "PickCmd", &argument));
  // Constructing the header is enough to enter it in the list under its name.
  ASSERT_EQ(KRVCommandHeader::GetHeaderFromList("PickHdr"), header.get());
  EXPECT_TRUE(header->IsAvailable());
  ASSERT_EQ(header->StartCommand(), S_OK);
  EXPECT_EQ(g_Script._Argument, &argument);
  EXPECT_EQ(_Session->GetRunningHeader(), header.get());
  EXPECT_TRUE(_Session->IsWaitingForPick());

  EXPECT_EQ(_Session->Pick(ProductPath()), S_FALSE);  // no part on the path
  EXPECT_TRUE(_Session->IsWaitingForPick());
  EXPECT_TRUE(g_Script._Values.empty());

  EXPECT_EQ(_Session->Pick(PartPath("Part1")), S_OK);
  EXPECT_EQ(g_Script._Values, (std::vector<std::vector<std::string>>{{"Root/Part1"}}));
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  // With no command running, a pick is an error and not a refusal; the journal calls it ignored.
  EXPECT_EQ(_Session->Pick(PartPath("Part2")), E_FAIL);

  // WaitingForPick appears twice, once at the start and once after the refused pick. The command
  // is destroyed before its agent.
  EXPECT_EQ(Operations({"CommandStarted", "WaitingForPick", "PickRefused", "AgentValuated",
                        "CommandEnded", "Destroyed", "PickIgnored"}),
            (std::vector<std::string>{
                "CommandStarted PickCmd", "WaitingForPick PickCmd", "PickRefused PickAgent",
                "WaitingForPick PickCmd", "AgentValuated PickAgent", "CommandEnded PickCmd",
                "Destroyed PickCmd", "Destroyed PickAgent", "PickIgnored session"}));
  auto waiting = KRVJournal::Of("WaitingForPick");
  ASSERT_FALSE(waiting.empty());
  EXPECT_EQ(waiting.front()._Arguments, "KRVStateCommand.PickAgent");
  // The text gives the path and the ground for refusal: "type" here, or the filter's name when a
  // filter says no.
  EXPECT_EQ(KRVJournal::Of("PickRefused").front()._Arguments, "Root type");
}

TEST_F(CommandSessionTest, FailedActionLeavesTheCommandWaitingForANewPick) {
  g_Script._Answers = {false};
  ASSERT_EQ(_Session->StartCommand("PickCmd"), S_OK);
  EXPECT_EQ(g_Script._Argument, nullptr);
  // S_OK although the action fails: the status tells that the agent took the pick, not that the
  // command went on.
  EXPECT_EQ(_Session->Pick(PartPath("Part1")), S_OK);
  ASSERT_NE(_Session->GetRunningCommand(), nullptr);
  EXPECT_TRUE(_Session->IsWaitingForPick());
  EXPECT_EQ(KRVJournal::Of("ActionFailed").size(), 1u);

  EXPECT_EQ(_Session->Pick(PartPath("Part2")), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  // The second run sees only the second pick.
  EXPECT_EQ(g_Script._Values,
            (std::vector<std::vector<std::string>>{{"Root/Part1"}, {"Root/Part2"}}));
}

TEST_F(CommandSessionTest, AcquisitionFilterRefusalIsJournaledAndLeavesTheAgentUnset) {
  g_Script._Filter = true;
  ASSERT_EQ(_Session->StartCommand("PickCmd"), S_OK);
  // The part has the right type, so only the filter can refuse it. The agent must be left as if no
  // pick had been made.
  EXPECT_EQ(_Session->Pick(PartPath("Frozen.1")), S_FALSE);
  auto refused = KRVJournal::Of("PickRefused");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused.front()._Arguments, "Root/Frozen.1 filter=NotFrozen");
  auto* command = dynamic_cast<PickCmd*>(_Session->GetRunningCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(command->Agent()->IsOutputSet());
  EXPECT_EQ(command->Agent()->GetListOfValues(), nullptr);

  EXPECT_EQ(_Session->Pick(PartPath("Part1")), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

// One row of the selection table: the first two flags set up the run, the last two say when the
// command is expected to end.
struct SelectionCase {
  const char* _Name;
  bool _CSOClient;
  bool _SelectBeforeStart;
  bool _EndsAtStart;
  bool _EndsOnSelectionChange;
};

// GoogleTest finds this overload by argument and prints the case's name in its messages instead of
// raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) {
  *os << c._Name;
}

class SelectionClientTest : public CommandSessionTest,
                            public ::testing::WithParamInterface<SelectionCase> {};

// A client of the selection takes the selected parts, in selection order, at activation or
// when the selection changes while it waits; an agent that is no client ignores the
// selection.
TEST_P(SelectionClientTest, TakesTheSelectedPathsOfItsType) {
  const SelectionCase& c = GetParam();
  g_Script._CSOClient = c._CSOClient;
  // The product in the middle must be skipped, and Part2 must stay ahead of Part1, which shows
  // that the order is the selection's and not sorted.
  std::vector<KRVPathElement*> selection = {PartPath("Part2"), ProductPath(), PartPath("Part1")};
  if (c._SelectBeforeStart) Select(selection);
  ASSERT_EQ(_Session->StartCommand("PickCmd"), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand() == nullptr, c._EndsAtStart);
  // Selects only in the cases that have not done so, so each case changes the selection exactly
  // once.
  if (!c._SelectBeforeStart) Select(selection);
  bool ended = _Session->GetRunningCommand() == nullptr;
  EXPECT_EQ(ended, c._EndsAtStart || c._EndsOnSelectionChange);
  // A command that ended must have run its action once with both parts, not once per part.
  if (ended)
    EXPECT_EQ(g_Script._Values,
              (std::vector<std::vector<std::string>>{{"Root/Part2", "Root/Part1"}}));
  else
    EXPECT_TRUE(g_Script._Values.empty());
}

// The four combinations of client or not and selected before or after the start. Only the two
// client rows expect an end, each at the moment the selection becomes known.
const SelectionCase kSelectionCases[] = {
    {._Name = "ClientSelectedBefore",
     ._CSOClient = true,
     ._SelectBeforeStart = true,
     ._EndsAtStart = true,
     ._EndsOnSelectionChange = false},
    {._Name = "ClientSelectedWhileWaiting",
     ._CSOClient = true,
     ._SelectBeforeStart = false,
     ._EndsAtStart = false,
     ._EndsOnSelectionChange = true},
    {._Name = "NoClientSelectedBefore",
     ._CSOClient = false,
     ._SelectBeforeStart = true,
     ._EndsAtStart = false,
     ._EndsOnSelectionChange = false},
    {._Name = "NoClientSelectedWhileWaiting",
     ._CSOClient = false,
     ._SelectBeforeStart = false,
     ._EndsAtStart = false,
     ._EndsOnSelectionChange = false},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SelectionClientTest, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(CommandSessionTest, AcceptedDialogAgentEndsTheCommandUnlessTheSelectionAgentIsSet) {
  ASSERT_EQ(_Session->StartCommand("DialogCmd"), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_TRUE(g_Script._Values.empty());

  // Now both agents are set at the start. The single "selection" entry shows that the first
  // transition won and ended the command.
  Select({PartPath("Part1")});
  ASSERT_EQ(_Session->StartCommand("DialogCmd"), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_EQ(g_Script._Values, (std::vector<std::vector<std::string>>{{"selection"}}));
}

TEST_F(CommandSessionTest, StartingAnotherCommandOrEndingTheSessionCancelsTheRunningOne) {
  ASSERT_EQ(_Session->StartCommand("PickCmd"), S_OK);
  ASSERT_EQ(_Session->StartCommand("PickCmd"), S_OK);
  EXPECT_EQ(KRVJournal::Of("CommandCancelled").size(), 1u);
  // The cancelled command and its agent are gone before the new one is built.
  EXPECT_EQ(Operations({"CommandCancelled", "Destroyed", "CommandStarted"}),
            (std::vector<std::string>{"CommandStarted PickCmd", "CommandCancelled PickCmd",
                                      "Destroyed PickCmd", "Destroyed PickAgent",
                                      "CommandStarted PickCmd"}));
  // Ending the session cancels the second command too, which brings the destroyed objects to four:
  // two commands and two agents.
  _Session.reset();
  EXPECT_EQ(KRVJournal::Of("CommandCancelled").size(), 2u);
  EXPECT_EQ(KRVJournal::Of("Destroyed").size(), 4u);
  EXPECT_EQ(KRVFrmCommandSession::GetCurrent(), nullptr);
}

TEST_F(CommandSessionTest, HeaderStopsOnlyTheCommandItStarted) {
  auto header = KRVCommandHeader_var::Adopt(new KRVCommandHeader("PickHdr", "Lib", "PickCmd"));
  ASSERT_EQ(_Session->StartCommand("PickCmd"), S_OK);
  // The running command was started by name, so the header does not own it and leaves it alone.
  EXPECT_EQ(header->StopCommand(), S_FALSE);
  EXPECT_NE(_Session->GetRunningCommand(), nullptr);
  // Starting through the header cancels the command above and runs a new one, which this header
  // may stop.
  ASSERT_EQ(header->StartCommand(), S_OK);
  EXPECT_EQ(header->StopCommand(), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

// One way for a start to fail: the class asked for, the status returned and the journal operation
// that must appear once.
struct StartFailure {
  const char* _Name;
  const char* _ClassName;
  HRESULT _Result;
  const char* _Operation;
};

void PrintTo(const StartFailure& c, std::ostream* os) {
  *os << c._Name;
}

class StartFailureTest : public CommandSessionTest,
                         public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailureTest, FailsWithAStatusAndLeavesNothingRunning) {
  const StartFailure& c = GetParam();
  EXPECT_EQ(_Session->StartCommand(c._ClassName), c._Result);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  ASSERT_EQ(KRVJournal::Of(c._Operation).size(), 1u);
  // The entry names the class that was asked for, even when the factory produced no object or one
  // of another class.
  EXPECT_EQ(KRVJournal::Of(c._Operation).front()._Object, c._ClassName);
}

// The rows follow the steps of a start: finding the factory, getting an object from it, and having
// that object be a command.
const StartFailure kStartFailures[] = {
    {._Name = "Unknown",
     ._ClassName = "NoSuchCmd",
     ._Result = E_FAIL,
     ._Operation = "CommandUnknown"},
    {._Name = "FactoryGivesNothing",
     ._ClassName = "NothingCmd",
     ._Result = E_OUTOFMEMORY,
     ._Operation = "CommandCreationFailed"},
    {._Name = "FactoryGivesNoCommand",
     ._ClassName = "NotACommand",
     ._Result = E_NOINTERFACE,
     ._Operation = "CommandCreationFailed"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartFailureTest, ::testing::ValuesIn(kStartFailures),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(CommandSessionTest, LoopingGraphStopsAndStaysCancellable) {
  // The start itself succeeds: a loop is reported in the journal and not in the status.
  ASSERT_EQ(_Session->StartCommand("LoopCmd"), S_OK);
  EXPECT_EQ(KRVJournal::Of("TransitionLoop").size(), 1u);
  // The session gives up after 64 transitions and leaves the command running in the state it has
  // reached.
  EXPECT_EQ(KRVJournal::Of("TransitionFired").size(), 64u);
  EXPECT_NE(_Session->GetRunningCommand(), nullptr);
  EXPECT_EQ(_Session->CancelCommand(), S_OK);
}

TEST_F(CommandSessionTest, StateCommandDescribesItselfAndAnswersBaseResourcesByLevel) {
  // Made directly and never started, so it has no graph and no agent.
  KRVStateCommand_var command = KRVVar<KRVStateCommand>::Adopt(new PickCmd(nullptr));
  EXPECT_STREQ(command->IsA(), "PickCmd");
  EXPECT_TRUE(command->IsAKindOf("PickCmd"));
  EXPECT_TRUE(command->IsAKindOf("KRVStateCommand"));
  EXPECT_TRUE(command->IsAKindOf("KRVCommand"));
  EXPECT_FALSE(command->IsAKindOf("KRVDialogAgent"));
  EXPECT_TRUE(KRVVar<KRVCommand>(command));
  EXPECT_EQ(command->GetEditor(), _Editor.get());
  // The levels count from KRVStateCommand and not from PickCmd: 0 is KRVStateCommand, 1 is its
  // base KRVCommand, and 2 is past the end and gives a null string.
  EXPECT_EQ(command->GetResourceClass(0).Std(), "KRVStateCommand");
  EXPECT_EQ(command->GetResourceClass(1).Std(), "KRVCommand");
  EXPECT_TRUE(command->GetResourceClass(2).IsNull());
  EXPECT_EQ(command->GetResourceFilename(1).Std(), "KRVCommand");
  EXPECT_FALSE(command->IsOtherResourceFile(0));
  // The editor is remembered weakly: once the frame drops it, the command has none.
  KRVFrmEditor::SetCurrentEditor(nullptr);
  // The fixture holds a reference of its own, so unsetting the current editor is not enough to end
  // it.
  _Editor = nullptr;
  EXPECT_EQ(command->GetEditor(), nullptr);
}

TEST_F(CommandSessionTest, ActivationWithoutAnEditorStillWaitsForAPick) {
  // Without a current editor there is no selection to take from, so even a client agent has to
  // wait for a pick.
  KRVFrmEditor::SetCurrentEditor(nullptr);
  g_Script._CSOClient = true;
  ASSERT_EQ(_Session->StartCommand("PickCmd"), S_OK);
  EXPECT_TRUE(_Session->IsWaitingForPick());
  EXPECT_EQ(_Session->Pick(PartPath("Part1")), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

// Runs without the fixture, so it clears the journal and the log itself before counting their
// entries.
TEST(CommandDictionaryTest, RegistrationLivesAsLongAsItsStaticAndASecondEntryIsRefused) {
  KRVJournal::Clear();
  KRVSysLog::Clear();
  {
    KRVCommandRegistration first("DictCmd", &fctCreatePickCmd);
    // Same name with another factory: the first entry stays, and the refusal goes to both the
    // system log and the journal.
    KRVCommandRegistration second("DictCmd", &fctCreateLoopCmd);
    EXPECT_TRUE(first.Entered());
    EXPECT_FALSE(second.Entered());
    EXPECT_EQ(KRVCommandDictionary::Find("DictCmd"), &fctCreatePickCmd);
    // The name is formed from the class name. The function registered here is called
    // fctCreatePickCmd.
    EXPECT_EQ(KRVCommandDictionary::FactoryName("DictCmd"), "fctCreateDictCmd");
    ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
    EXPECT_NE(KRVSysLog::Entries()[0]._Message.find("\"DictCmd\""), std::string::npos);
    EXPECT_EQ(KRVJournal::Of("CommandRefused").size(), 1u);
  }
  // Both registrations end with the block, the refused one first. The name is free again once the
  // first has gone.
  EXPECT_EQ(KRVCommandDictionary::Find("DictCmd"), nullptr);
  // Only what was entered is journaled, and the refused entry took nothing out.
  EXPECT_EQ(KRVJournal::Of("CommandRegistered").size(), 1u);
  EXPECT_EQ(KRVJournal::Of("CommandRemoved").size(), 1u);
}

}  // namespace
