/*
 * Checks the process-wide controller that shows annotation sets while the user is in a registered
 * workshop or workbench, and that opens tooltips in the viewers. Registering a name subscribes the
 * controller to editor and access-change events; entering a registered place then switches on the
 * sets of the current part, starts a listener for committed changes and usually hooks the
 * tooltips. The fixture drives this through the application frame and editor, and reads the result
 * from the sets' switches, the subscription counts and the journal. Because the controller
 * outlives a single handle, teardown removes it explicitly. The last test runs in a fresh process,
 * where refinement mode is off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipProvider.h"
#include "KRVAfrAccessChangedNotification.h"
#include "KRVApplicationFrame.h"
#include "KRVComponentRegistry.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVDfuAnnotationSetDisplayPLMEventListener.h"
#include "KRVEnvironment.h"
#include "KRVFreshProcess.h"
#include "KRVFrmContext.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVIMBXSetVisuForDisplay.h"
#include "KRVPLMModelerEventProvider.h"
#include "KRVStandInRoles.h"
#include "KRVTooltipBoxes.h"
#include "KRVTwoWindowSceneTest.h"

namespace {

using Controller = KRVDfuAnnotationSetDisplayController;
using Filter = KRVPLMModelerEventFilter;

KRVI3DMAnnotSetDisplayCtrl_var Instantiate() {
  KRVI3DMAnnotSetDisplayCtrl_var controller;
  // The handle stays empty when the component is not available, which the test outside refinement
  // mode relies on.
  KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
  return controller;
}

// Two parts with two sets each, the editor working in the first; a layout of two windows over
// "Viewer.1" and "Viewer.2", the first current; the user in workshop "Ws0", workbench "Wb0".
class SetDisplayControllerTest : public KRVTwoWindowSceneTest {
 protected:
  void SetUp() override {
    KRVTwoWindowSceneTest::SetUp();
    Scene().AddProduct("", "Root");
    for (const char* part : {"Part1", "Part2"}) {
      Scene().AddPart("Root", part);
      for (const char* set : {"Set.1", "Set.2"}) Scene().AddSet(std::string("Root/") + part, set);
    }
    // "Note.1" has one tooltip item and "Empty.1" has the provider facet without items, so the
    // tooltip tests can tell nothing to show from a missing provider.
    Scene()
        .AddObject("Root", "Note.1", "KRVTPSText", {"KRVI3DMTooltipItemProvider"})
        ->Append(KRVStandInRole::TooltipItems,
                 KRVBaseUnknown_var::Adopt(new KRV3DMTooltipItemComment("Flatness", "0.1")));
    Scene().AddObject("Root", "Empty.1", "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
    ASSERT_EQ(Scene().SetUIActivePath("Root/Part1"), S_OK);
    OpenTwoWindows();
    // Tests start from these two names, which none of them registers, so a move to a registered
    // name counts as entering.
    KRVFrmContext::SetWorkshop("Ws0");
    KRVFrmContext::SetWorkbench("Wb0");
    _pController = Instantiate();
    ASSERT_TRUE(_pController);
  }
  void TearDown() override {
    // The handle is dropped first and the process's controller removed next, while the layout and
    // the viewers it subscribed to still exist.
    _pController = nullptr;
    Controller::Remove();
    CloseTwoWindows();
    KRVTwoWindowSceneTest::TearDown();
  }

  void Register(const std::vector<const char*>& names) {
    // A failed assertion here leaves only this helper; the test that called it goes on.
    for (const char* name : names) ASSERT_EQ(_pController->AddWorkshop(name), S_OK);
  }
  // The workbench-display switches of the sets of a part: "on", "off" or "-" never set.
  std::string Switches(const char* part) {
    std::string text;
    for (const char* set : {"Set.1", "Set.2"}) {
      const std::string path = std::string("Root/") + part + "/" + set;
      std::optional<double> value = Object(path)->Value("WorkbenchDisplay");
      // An empty optional means the switch was not written at all, which the tests keep apart from
      // a switch written as 0.
      text += std::string(text.empty() ? "" : " ") + (!value ? "-" : *value != 0 ? "on" : "off");
    }
    return text;
  }
  // Looks at the process's whole event register, so it speaks for the controller only as long as a
  // test adds no listener of its own.
  static bool Listening() {
    return !KRVPLMModelerEventProvider::GetEventRegister()->GetListeners().empty();
  }
  // The tooltip controller watches the current viewer.
  bool TooltipsHooked() const {
    // Exactly one subscription is required: a viewer hooked twice fails this check just like one
    // not hooked.
    return _Windows[0]->GetViewer()->GetPublisher().CountOf(
               KRVVizViewer::VIEWER_UPDATE_MANIPULATOR) == 1;
  }
  // The controller's subscriptions to the editor events on the layout.
  int EditorSubscriptions() const {
    int count = 0;
    for (const KRVCallbackManager::Subscription& s :
         _pLayout->GetCallbackManager()->Subscriptions())
      for (const char* event :
           {KRVFrmEditor::EDITOR_DEACTIVATED(), KRVFrmEditor::EDITOR_ACTIVATED(),
            KRVFrmEditor::UIACTIVEOBJECT_TOBECHANGED(), KRVFrmEditor::UIACTIVEOBJECT_CHANGED()})
        count += s._NotificationClass == event ? 1 : 0;
    return count;
  }
  // Access changes are announced by the application frame's dispatcher and not by the layout,
  // hence the separate count.
  static int AccessSubscriptions() {
    return KRVApplicationFrame::GetFrame()->GetDispatcher().CountOf(
        KRVAfrAccessChangedNotification::MetaObject().ClassName());
  }
  KRVVar<KRV3DMTooltipProvider> Provider(const char* path) {
    KRVListValKRVBaseUnknown_var providers;
    providers.Append(Var(path));
    return KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(providers));
  }
  KRVViewer* Viewer(int window) const { return _Windows[window]->GetFrameViewer(); }
  // Sends a batch of one event about one object through the register, so the listener's filter
  // decides whether it arrives.
  void Commit(int action, const char* path) {
    KRVListValKRVBaseUnknown_var objects;
    objects.Append(Var(path));
    KRVPLMModelerEventProvider::GetEventRegister()->Commit({KRVPLMModelerEvent_var::Adopt(
        new KRVPLMModelerEvent(Filter::EntityComponent, action, objects))});
  }

  KRVI3DMAnnotSetDisplayCtrl_var _pController;
};

TEST_F(SetDisplayControllerTest, IsOneObjectWithTheComponentsLateType) {
  EXPECT_STREQ(_pController->IsA(), "KRVDfuAnnotationSetDisplayController");
  EXPECT_STREQ(_pController->GetLateType(), "KRVDfuAnnotationSetDisplayController");
  // A second request by name must return the very same object, not an equal one.
  EXPECT_TRUE(Instantiate() == _pController);
  // Another object of the class works on the process's one.
  auto other = KRVVar<Controller>::Adopt(new Controller);
  // The name is added through the new object but looked up through the static function, which
  // shows that the registered names are shared and not kept per object.
  EXPECT_EQ(other->AddWorkshop("WbA"), S_OK);
  EXPECT_FALSE(Controller::IsExcludedWorkshop("WbA"));
}

TEST_F(SetDisplayControllerTest, RegisteringSubscribesOnceAtTheFirstName) {
  EXPECT_EQ(EditorSubscriptions(), 0);
  EXPECT_EQ(AccessSubscriptions(), 0);
  // One name is repeated and one is new, yet neither adds a subscription after the first.
  Register({"WbA", "WbA", "WsB"});
  EXPECT_EQ(EditorSubscriptions(), 4);
  EXPECT_EQ(AccessSubscriptions(), 1);
}

// Which names count as excluded for the selection check header.
TEST_F(SetDisplayControllerTest,
       ThePartWorkshopBringsTheLayoutWorkshopsExcludedAndUnregisteredNamesAreExcluded) {
  struct Case {
    const char* _Name;
    bool _Excluded;
  };
  // Registering "PrtWks" brings in the six layout workshops listed below. They are registered and
  // excluded at once, while "Other" is excluded because it is not registered.
  Register({"PrtWks", "WbA"});
  for (const Case& c :
       {Case{"PrtWks", false}, Case{"WbA", false}, Case{"KRV2DLMainWks", true},
        Case{"KRV2DLBackWks", true}, Case{"KRV2DLDetailWks", true}, Case{"KRV2DLBrowseWks", true},
        Case{"KRV2DLBrowseBckWks", true}, Case{"KRV2DLBrowseDetWks", true}, Case{"Other", true}})
    EXPECT_EQ(Controller::IsExcludedWorkshop(c._Name), c._Excluded) << c._Name;
  // The layout workshops are registered: entering one shows the sets, without tooltips.
  KRVApplicationFrame::SwitchWorkshop("KRV2DLDetailWks");
  // Compare with "Other", which is excluded as well but, being unregistered, would not switch the
  // sets on.
  EXPECT_EQ(Switches("Part1"), "on on");
  EXPECT_FALSE(TooltipsHooked());
  // Without a controller every name is excluded.
  _pController = nullptr;
  // TearDown removes the controller once more, so a removal with nothing left has to be harmless.
  Controller::Remove();
  EXPECT_TRUE(Controller::IsExcludedWorkshop("PrtWks"));
}

// One step of the user: a switch of workshop or workbench, or an access change that names no
// workbench.
struct Move {
  enum Kind { Workshop, Workbench, NoWorkbench } _Kind;
  // Not read for NoWorkbench, which sends an access change that carries no name.
  const char* _Name;
};

struct AccessCase {
  const char* _Name;
  // These names are registered before the first move, so the starting place itself is not entered
  // again.
  std::vector<const char*> _Registered;
  std::vector<Move> _Moves;  // from "Ws0" / "Wb0"
  const char* _Switches;     // of the sets of Part1 after the moves
  // The listener and the tooltip hook are expected separately, because a place can have one
  // without the other.
  bool _Listening;
  bool _Hooked;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of the raw bytes.
void PrintTo(const AccessCase& c, std::ostream* os) {
  *os << c._Name;
}

class SetDisplayAccessTest : public SetDisplayControllerTest,
                             public ::testing::WithParamInterface<AccessCase> {};

TEST_P(SetDisplayAccessTest, WorkshopAndWorkbenchChangesSwitchTheSetsOfTheCurrentPLMObject) {
  const AccessCase& c = GetParam();
  Register(c._Registered);
  for (const Move& move : c._Moves) {
    // The moves run one after the other against the same controller, so a row's result depends on
    // the whole sequence, not just on the last move.
    if (move._Kind == Move::Workshop) KRVApplicationFrame::SwitchWorkshop(move._Name);
    if (move._Kind == Move::Workbench) KRVApplicationFrame::SwitchWorkbench(move._Name);
    if (move._Kind == Move::NoWorkbench) KRVApplicationFrame::SendAccessChangedWithoutWorkbench();
  }
  EXPECT_EQ(Switches("Part1"), c._Switches);
  // The editor works in Part1 throughout, so Part2's switches must stay unwritten, not merely off.
  EXPECT_EQ(Switches("Part2"), "- -") << "only the sets of the current PLM object";
  EXPECT_EQ(Listening(), c._Listening);
  EXPECT_EQ(TooltipsHooked(), c._Hooked);
}

using M = Move;
// Switches, listener and tooltips can part ways. Going from "WbA" to "WbB" inside "WsA" turns the
// sets off and ends the listening, yet the tooltips stay hooked. An access change without a
// workbench does the opposite to the sets: they stay on while listener and hook go. GoogleTest
// builds test names from the last argument, so the row names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moves, SetDisplayAccessTest,
    ::testing::ValuesIn(std::vector<AccessCase>{
        {"BetweenUnregistered", {"WbA"}, {{M::Workbench, "Wb1"}}, "- -", false, false},
        {"EnteringAWorkbench", {"WbA"}, {{M::Workbench, "WbA"}}, "on on", true, true},
        {"LeavingIt",
         {"WbA"},
         {{M::Workbench, "WbA"}, {M::Workbench, "Wb1"}},
         "off off",
         false,
         false},
        {"EnteringAWorkshop", {"WsA"}, {{M::Workshop, "WsA"}}, "on on", true, true},
        {"ALayoutWorkshopHasNoTooltips",
         {"PrtWks"},
         {{M::Workshop, "KRV2DLMainWks"}},
         "on on",
         true,
         false},
        // Previous workshop and previous workbench both registered: the sets go off.
        {"BetweenRegisteredPlaces",
         {"WsA", "WbA", "WbB"},
         {{M::Workshop, "WsA"}, {M::Workbench, "WbA"}, {M::Workbench, "WbB"}},
         "off off",
         false,
         true},
        // Nothing changed: the listener stays with the shown sets.
        {"TheSameWorkbenchAgain",
         {"WbA"},
         {{M::Workbench, "WbA"}, {M::Workbench, "WbA"}},
         "on on",
         true,
         true},
        {"NoWorkbench",
         {"WbA"},
         {{M::Workbench, "WbA"}, {M::NoWorkbench, ""}},
         "on on",
         false,
         false},
    }),
    [](const auto& info) { return std::string(info.param._Name); });

// What the editor works in decides whether an access change goes on.
TEST_F(SetDisplayControllerTest, AnEditorWithoutPLMObjectGoesOnOnlyForADMUValidation) {
  // "Folder" stands for an object that is no PLM object, "Validation" for the one such kind that
  // is still accepted.
  Scene().AddObject("", "Folder", "KRVFolder", {});
  Scene().AddDMUValidation("", "Validation", {});
  struct Case {
    const char* _UIActive;
    bool _Listening;
  };
  Register({"WbA"});
  // The listener serves as the sign that the access change went on. With no active object or with
  // the folder it stays away; with the validation or the part it appears.
  for (const Case& c : {Case{"", false}, Case{"Folder", false}, Case{"Validation", true},
                        Case{"Root/Part1", true}}) {
    ASSERT_EQ(Scene().SetUIActivePath(c._UIActive), S_OK);
    KRVApplicationFrame::SwitchWorkbench("WbA");
    EXPECT_EQ(Listening(), c._Listening) << c._UIActive;
    // Going back after each case makes the next switch a real entry; staying in "WbA" would test
    // the unchanged place instead.
    KRVApplicationFrame::SwitchWorkbench("Wb0");
  }
}

// Inside a registered place the sets go off before the UI-active object changes and on after,
// the last set first, each refreshed and updated; the access-changed subscription is dropped
// meanwhile and taken again.
TEST_F(SetDisplayControllerTest, AChangeOfTheUIActiveObjectInsideSwitchesOldSetsOffAndNewOnes) {
  Register({"WbA"});
  KRVApplicationFrame::SwitchWorkbench("WbA");
  // Entering the workbench has already written switches and subscriptions; they are dropped so
  // that only the change of object is compared.
  KRVJournal::Clear();
  Scene().Editor()->ChangeUIActiveObject(Scene().MakePath("Root/Part2").get());
  // The whole order is fixed here. The access subscription and the two tooltip subscriptions go
  // first, then the old sets go off; the subscriptions come back before the new sets go on.
  EXPECT_EQ(
      Journal({"SetWorkbenchDisplay", "Refresh", "Update", "AddCallback", "RemoveCallback"}),
      (Strings{
          "RemoveCallback FrameDispatcher KRVAfrAccessChangedNotification",
          "RemoveCallback Viewer.1 VIEWER_UPDATE_MANIPULATOR",
          "RemoveCallback Viewer.1 VIEWER_DESTROYED", "SetWorkbenchDisplay Set.2 false",
          "Refresh Set.2", "Update Set.2 true", "SetWorkbenchDisplay Set.1 false", "Refresh Set.1",
          "Update Set.1 true", "AddCallback FrameDispatcher KRVAfrAccessChangedNotification",
          "AddCallback Viewer.1 VIEWER_UPDATE_MANIPULATOR", "AddCallback Viewer.1 VIEWER_DESTROYED",
          "SetWorkbenchDisplay Set.2 true", "Refresh Set.2", "Update Set.2 true",
          "SetWorkbenchDisplay Set.1 true", "Refresh Set.1", "Update Set.1 true"}));
  // Both parts name their sets alike, so the journal cannot tell whose switch was written; these
  // two checks do.
  EXPECT_EQ(Switches("Part1"), "off off");
  EXPECT_EQ(Switches("Part2"), "on on");
  // One subscription again, so the drop and the retake balance out and repeated changes do not
  // pile up.
  EXPECT_EQ(AccessSubscriptions(), 1);
  EXPECT_TRUE(Listening());

  // Outside, nothing changes; editor activations change nothing either.
  KRVApplicationFrame::SwitchWorkbench("Wb0");
  // Leaving the workbench may itself write switches, so the journal is emptied before the changes
  // that must write none.
  KRVJournal::Clear();
  Scene().Editor()->ChangeUIActiveObject(Scene().MakePath("Root/Part1").get());
  auto other = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
  KRVFrmEditor::SwitchCurrentEditor(other.get());
  // The scene's editor is made current again, which adds a second activation to the test and
  // leaves the scene as it was found.
  KRVFrmEditor::SwitchCurrentEditor(Scene().Editor());
  EXPECT_TRUE(Journal({"SetWorkbenchDisplay"}).empty());
}

TEST_F(SetDisplayControllerTest, WhileShownTheSetsOfCommittedSetManagersAreSwitchedOn) {
  Register({"WbA"});
  KRVApplicationFrame::SwitchWorkbench("WbA");
  // Asserted rather than expected, because the next statement takes the first listener and would
  // read past an empty list.
  ASSERT_EQ(KRVPLMModelerEventProvider::GetEventRegister()->GetListeners().size(), 1u);
  // Going by this filter, action 2 below is not among those listened to, while 1 and 4 are.
  EXPECT_EQ(KRVPLMModelerEventProvider::GetEventRegister()
                ->GetListeners()[0]
                ->GetEventFilter()
                ->Describe(),
            "entity 4 actions 1,4 commit 1");
  struct Case {
    int _Action;
    const char* _Object;
    const char* _Switches;  // of Part2
  };
  // Switches persist between the cases, so the one that turns them on comes last. Action 2 is
  // filtered out, action 1 on a set finds no set manager, and action 4 on the part reaches both of
  // its sets.
  for (const Case& c : {Case{2, "Root/Part2", "- -"}, Case{1, "Root/Part1/Set.1", "- -"},
                        Case{4, "Root/Part2", "on on"}}) {
    Commit(c._Action, c._Object);
    EXPECT_EQ(Switches("Part2"), c._Switches) << c._Action << " " << c._Object;
  }
  // Once the sets are hidden, commits change nothing.
  KRVApplicationFrame::SwitchWorkbench("Wb0");
  // One switch is turned off by hand because Part2's sets are still on from the commit above. If
  // the next commit still had an effect, it would read "on on"; "off on" proves that it was
  // ignored.
  Object("Root/Part2/Set.1")->SetValue("WorkbenchDisplay", 0);
  Commit(1, "Root/Part2");
  EXPECT_EQ(Switches("Part2"), "off on");
}

TEST_F(SetDisplayControllerTest, TheListenerKnowsItsControllerWeakly) {
  auto controller = KRVVar<Controller>::Adopt(new Controller);
  auto listener = KRVVar<KRVDfuAnnotationSetDisplayPLMEventListener>::Adopt(
      new KRVDfuAnnotationSetDisplayPLMEventListener(controller.get()));
  // The only handle goes while the listener lives on. A listener that kept its controller alive
  // would still switch Part2's sets below.
  controller = nullptr;
  KRVListValKRVBaseUnknown_var objects;
  objects.Append(Var("Root/Part2"));
  auto event = KRVPLMModelerEvent_var::Adopt(new KRVPLMModelerEvent(4, 1, objects));
  // The collection takes a raw pointer, so the handle to the event has to stay in scope until the
  // call is over.
  KRVRawCollPV events;
  events.Append(event.get());
  // Called directly and not through the register, so the filter cannot be what keeps the switches
  // unwritten.
  listener->ProcessEventList(&events);
  EXPECT_EQ(Switches("Part2"), "- -");

  size_t diagnostics = Diagnostics();
  auto orphan = KRVVar<KRVDfuAnnotationSetDisplayPLMEventListener>::Adopt(
      new KRVDfuAnnotationSetDisplayPLMEventListener(nullptr));
  // A listener made without a controller reports this once, at construction, and then offers no
  // filter.
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
  EXPECT_EQ(orphan->GetEventFilter(), nullptr);
}

TEST_F(SetDisplayControllerTest, ATooltipOpensNextToThePointerAndItsBoxIsReusedAndMoved) {
  // The box opens 10 to the right of and 10 below the pointer: (100, 50) gives 110,60.
  _Windows[0]->GetViewer()->SetMousePosition(100, 50);
  EXPECT_EQ(_pController->ShowTooltip(Viewer(0), Provider("Root/Note.1")), S_OK);
  EXPECT_EQ(Journal({"CreateDialog"}),
            Strings{"CreateDialog Tooltip Viewer.1 style 0x1E0 type 0 life 3"});
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{"Viewer.1 shown at 110,60: [Flatness]"});

  // The pointer moves while the box is open. Hiding leaves the box at 110,60, and only the next
  // showing takes it to 310,210.
  _Windows[0]->GetViewer()->SetMousePosition(300, 200);
  EXPECT_EQ(_pController->HideTooltip(Viewer(0)), S_OK);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{"Viewer.1 hidden at 110,60: [Flatness]"});
  EXPECT_EQ(_pController->ShowTooltip(Viewer(0), Provider("Root/Note.1")), S_OK);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{"Viewer.1 shown at 310,210: [Flatness]"});
  // The journal still holds the first creation, so a size of 1 means that showing again did not
  // create a second box.
  EXPECT_EQ(Journal({"CreateDialog"}).size(), 1u) << "one box per viewer";

  // Another viewer has a box of its own; nothing to show opens nothing.
  EXPECT_EQ(_pController->ShowTooltip(Viewer(1), Provider("Root/Empty.1")), S_FALSE);
  // The pointer of this viewer was not set by the test; the box is later found at 10,10, the
  // offset alone.
  EXPECT_EQ(_pController->ShowTooltip(Viewer(1), Provider("Root/Note.1")), S_OK);
  EXPECT_EQ(KRVDescribeTooltipBoxes().size(), 2u);

  // A destroyed box is dropped and the next tooltip makes a new one.
  KRVVidFraDialogBox::Boxes()[0]->Destroy();
  // The first box in the list belonged to the first viewer. Its replacement is appended, which is
  // why "Viewer.2" now comes first.
  EXPECT_EQ(_pController->ShowTooltip(Viewer(0), Provider("Root/Note.1")), S_OK);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), (Strings{"Viewer.2 shown at 10,10: [Flatness]",
                                                "Viewer.1 shown at 310,210: [Flatness]"}));

  // Closing hides the box and destroys it at the end of the interaction.
  EXPECT_EQ(_pController->CloseTooltip(Viewer(0)), S_OK);
  // Until this runs, the closed box is only hidden; running it stands for the end of the
  // interaction, after which the box is no longer listed.
  KRVFrmDelayedDestruction::Run();
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{"Viewer.2 shown at 10,10: [Flatness]"});
  EXPECT_EQ(_pController->HideTooltip(Viewer(0)), S_OK) << "no box: nothing to hide";
}

TEST_F(SetDisplayControllerTest, MissingArgumentsAndFailedCreationsAreReportedAndUnexpected) {
  // A real viewer object with nothing behind it to draw in, which is a different case from a null
  // viewer.
  auto blind = KRVViewer_var::Adopt(new KRVViewer(nullptr));
  struct Case {
    const char* _Name;
    std::function<HRESULT()> _Call;
  };
  KRVVar<KRV3DMTooltipProvider> provider = Provider("Root/Note.1");
  // The calls are kept as functions so that the diagnostics can be counted immediately before and
  // after each one. They capture by reference, so the provider has to outlive the loop.
  for (const Case& c : {
           Case{"no viewer", [&] { return _pController->ShowTooltip(nullptr, provider); }},
           Case{"no provider", [&] { return _pController->ShowTooltip(Viewer(0), nullptr); }},
           Case{"a viewer that draws nothing",
                [&] { return _pController->ShowTooltip(blind.get(), provider); }},
           Case{"a failed creation",
                [&] {
                  KRVVidFraDialogBox::SetCreationFails(true);
                  HRESULT hr = _pController->ShowTooltip(Viewer(0), provider);
                  // The switch is put back before returning, so the simulated failure does not
                  // reach the cases that follow.
                  KRVVidFraDialogBox::SetCreationFails(false);
                  return hr;
                }},
           Case{"hiding without viewer", [&] { return _pController->HideTooltip(nullptr); }},
           Case{"closing without viewer", [&] { return _pController->CloseTooltip(nullptr); }},
       }) {
    size_t diagnostics = Diagnostics();
    EXPECT_EQ(c._Call(), E_UNEXPECTED) << c._Name;
    // At least one new diagnostic is required, without fixing how many a call writes.
    EXPECT_GT(Diagnostics(), diagnostics) << c._Name;
  }
  // The failed creation must not leave a half-made box in the list either.
  EXPECT_TRUE(KRVDescribeTooltipBoxes().empty());
  blind->Destroy();
}

// Letting the controller go removes its subscriptions, unregisters its listener and unhooks its
// tooltip controller, whose teardown asks for the controller by name without making a new one.
TEST_F(SetDisplayControllerTest, DestructionLeavesNothingBehindAndMakesNoNewController) {
  Register({"WbA"});
  KRVApplicationFrame::SwitchWorkbench("WbA");
  // Asserted first, because the checks after the removal would prove nothing if the hook or the
  // listener had not been there.
  ASSERT_TRUE(TooltipsHooked());
  ASSERT_TRUE(Listening());
  // Counted while everything is hooked, so that the difference after the removal is exactly what
  // belonged to the controller.
  const long withController = KRVLiveObjectCount();
  _pController = nullptr;
  Controller::Remove();
  EXPECT_EQ(EditorSubscriptions(), 0);
  EXPECT_EQ(AccessSubscriptions(), 0);
  EXPECT_FALSE(Listening());
  EXPECT_FALSE(TooltipsHooked());
  // The controller, its tooltip controller, its editor subscriber, its listener and the
  // listener's filter are gone.
  EXPECT_EQ(KRVLiveObjectCount(), withController - 5);
  KRVJournal::Clear();
  // Leaving the workbench would have written "off" to Part1's sets with a controller present. An
  // empty journal shows that none was made again to handle it.
  KRVApplicationFrame::SwitchWorkbench("Wb0");
  EXPECT_TRUE(Journal({"SetWorkbenchDisplay"}).empty());
}

// Outside refinement mode (fixed for the process: a fresh one) there is no controller, and an
// object of the class answers S_OK doing nothing.
TEST(SetDisplayControllerRefinementOffDeathTest, NoObjectAndEveryOperationIsANoOp) {
  KRVInFreshProcess([](KRVFreshProcessChecks& check) {
    // Set before the library is used in this process, because the mode is fixed once and a later
    // change would have no effect.
    KRVEnvironment::Set("KRV_NLU_LA", "1");
    {
      // The inner block releases the scene, the window and the viewers before the live objects are
      // counted below.
      KRVStandInScene scene;
      scene.AddProduct("", "Root");
      auto layout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
      auto viz = KRVVizViewer_var::Adopt(new KRVVizViewer("Viewer.1"));
      auto window =
          KRVFrmWindow_var::Adopt(new KRVFrmWindow("Viewer.1", viz.get(), scene.Editor()));
      layout->AddWindow(window.get());
      // A current layout with a window is provided on purpose, so that the missing subscriptions
      // below are due to the mode and not to the lack of a layout.
      KRVFrmLayout::SetCurrentLayout(layout.get());
      check(!Instantiate(), "no object by name");
      auto controller = KRVVar<Controller>::Adopt(new Controller);
      KRVListValKRVBaseUnknown_var none;
      auto provider = KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(none));
      check(controller->AddWorkshop("WbA") == S_OK, "AddWorkshop");
      // The provider is empty. In refinement mode nothing to show gives S_FALSE, so S_OK here
      // means that the operation did not get as far as looking.
      check(controller->ShowTooltip(window->GetFrameViewer(), provider) == S_OK, "ShowTooltip");
      // A null viewer gives E_UNEXPECTED in refinement mode; here the arguments are not examined,
      // and the same holds for closing.
      check(controller->HideTooltip(nullptr) == S_OK, "HideTooltip");
      check(controller->CloseTooltip(nullptr) == S_OK, "CloseTooltip");
      check(layout->GetCallbackManager()->CallbackCount() == 0, "no subscription");
      check(KRVVidFraDialogBox::Boxes().empty(), "no box");
      // The reverse of refinement mode, where a process without a controller treats all names as
      // excluded.
      check(!Controller::IsExcludedWorkshop("Other"), "nothing excluded");
      // The controller, the frame viewer and the current layout are let go by hand before the
      // block ends, so that no reference from them is left for the count.
      controller = nullptr;
      window->GetFrameViewer()->Destroy();
      KRVFrmLayout::SetCurrentLayout(nullptr);
    }
    KRVPlatformReset::Run();
    // The count comes after the platform reset, which first has to release what the platform
    // itself holds.
    check(KRVLiveObjectCount() == 0, "host objects leaked");
  });
}

}  // namespace
