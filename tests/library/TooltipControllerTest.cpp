/*
 * Tests when a tooltip controller watches a viewer, when a resting pointer makes it show a tooltip
 * and what it gives up when it stops. The fixture supplies a note with one tooltip item and two
 * windows; a test then activates the controller, preselects objects, sends manipulator events and
 * advances a simulated clock by hand. Outcomes are read from callback counts, pending time-outs,
 * the journal and a text description of the dialog boxes. Editor, layout and settings repository
 * are process-wide, so tests that swap one put it back and tear-down removes leftovers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipProvider.h"
#include "KRVApplication.h"
#include "KRVCommandHeader.h"
#include "KRVComponentRegistry.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVDfuTooltipController.h"
#include "KRVFrmContext.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVIndicator.h"
#include "KRVManipulator.h"
#include "KRVPSO.h"
#include "KRVSettingRepository.h"
#include "KRVStandInRoles.h"
#include "KRVTooltipBoxes.h"
#include "KRVTwoWindowSceneTest.h"
#include "KRVVid3DManipulator.h"

namespace {

using Strings = std::vector<std::string>;

// A layout of two windows over "Viewer.1" and "Viewer.2", the first current, and a note
// that is a tooltip item provider of one item, "Note.1". The tooltips go to the set display
// controller, whose boxes show what was shown and hidden.
class TooltipControllerTest : public KRVTwoWindowSceneTest {
 protected:
  void SetUp() override {
    KRVTwoWindowSceneTest::SetUp();
    Scene().AddProduct("", "Root");
    // The facet makes the note answer as an item provider, and the appended item is what it then
    // provides. The item's title is what the box descriptions print between brackets.
    Scene()
        .AddObject("Root", "Note.1", "KRVTPSText", {"KRVI3DMTooltipItemProvider"})
        ->Append(KRVStandInRole::TooltipItems,
                 KRVBaseUnknown_var::Adopt(new KRV3DMTooltipItemComment("Note.1", "")));
    OpenTwoWindows();
    // The workbench name completes the setting name: with "Wb" the switch is "CheckCSO_Wb", the
    // name that CrossHighlight and Switch write.
    KRVFrmContext::SetWorkbench("Wb");
    // A plain manipulator, which Event sends by default. The controller reacts to it, whereas it
    // ignores indicators and command manipulators.
    _pManipulator = KRVManipulator_var::Adopt(new KRVManipulator);
    _pController = KRVVar<KRVDfuTooltipController>::Adopt(new KRVDfuTooltipController);
  }
  void TearDown() override {
    // The controller goes first, while the viewers and the repository it may still be subscribed
    // to exist, because releasing it is what withdraws its callbacks and time-out.
    _pController = nullptr;
    _pHeader = nullptr;
    KRVDfuAnnotationSetDisplayController::Remove();
    _pManipulator = nullptr;
    CloseTwoWindows();
    Scene().Editor()->GetPSO()->Empty();
    // Otherwise a switch value written by one test would still be there when the next one
    // activates its controller.
    KRVSettingRepository::Remove(KRVDfuTooltipController::Repository);
    KRVTwoWindowSceneTest::TearDown();
  }

  KRVVizViewer* Viz(int window) const { return _Windows[window]->GetViewer(); }
  // How many controllers watch the manipulator events and the destruction of a viewer (the
  // tooltip boxes of the viewer watch its destruction too: not counted).
  int Watching(int window) const {
    // Counts the boxes of this viewer so they can be taken off the destruction callbacks. With one
    // box and a hooked controller the sum is 1 manipulator callback + 2 destruction callbacks - 1
    // box = 2; unhooked it is 0 + 1 - 1 = 0.
    int boxes = 0;
    for (const KRVVidFraDialogBox_var& box : KRVVidFraDialogBox::Boxes())
      boxes += box->GetViewer() == Viz(window) ? 1 : 0;
    return Viz(window)->GetPublisher().CountOf(KRVVizViewer::VIEWER_UPDATE_MANIPULATOR) +
           Viz(window)->GetPublisher().CountOf(KRVVizViewer::VIEWER_DESTROYED) - boxes;
  }
  // The cross-highlight header exists and the repository holds the workbench's switch.
  void CrossHighlight(std::optional<KRVSettingRepository::Value> value) {
    // The member keeps the header alive for the rest of the test. The tests call this before
    // Activate, since the presence of the header decides whether the controller follows the switch
    // or hooks at once.
    _pHeader = KRVVar<KRVCommandHeader>::Adopt(
        new KRVCommandHeader(KRVDfuTooltipController::CrossHighlightHeader, "Lib", "Cmd"));
    KRVSettingRepository& repository =
        KRVSettingRepository::Create(KRVDfuTooltipController::Repository);
    // Without a value the repository exists but lacks the setting, which is the "Absent" case.
    if (value) repository.WriteSetting("CheckCSO_Wb", *value);
  }
  static void Switch(int value) {
    // The repository is dereferenced unchecked, so CrossHighlight must have created it before.
    KRVSettingRepository::GetRepository(KRVDfuTooltipController::Repository)
        ->WriteSetting("CheckCSO_Wb", value);
  }
  static int SettingsSubscriptions() {
    // Zero means either no callbacks or no repository at all. The count covers the whole
    // repository, not the controller's callbacks alone.
    KRVSettingRepository* repository =
        KRVSettingRepository::GetRepository(KRVDfuTooltipController::Repository);
    return repository ? repository->CallbackCount() : 0;
  }
  void Event(int kind, KRVBaseUnknown* manipulator = nullptr, int window = 0) {
    // A null manipulator is replaced by the default one, so this helper cannot send a null; the
    // test that needs one calls the viewer directly.
    Viz(window)->UpdateManipulator(manipulator ? manipulator : _pManipulator.get(), kind);
  }
  void Preselect(std::initializer_list<const char*> paths) {
    // Adds to what is already preselected; a test that wants a fresh preselection empties the PSO
    // itself.
    for (const char* path : paths) Scene().Editor()->GetPSO()->AddElement(Scene().MakePath(path));
  }
  // A tooltip of the note shown in the first viewer, as if the pointer had rested on it.
  void ShowNote() {
    // Goes to the set display controller directly, so a tooltip is visible without any event or
    // delay. Tests use it to see whether the controller hides a tooltip that is up. The assertion
    // inside returns from this helper only, not from the calling test.
    KRVI3DMAnnotSetDisplayCtrl_var controller;
    KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
    KRVListValKRVBaseUnknown_var providers;
    providers.Append(KRVBaseUnknown_var(Scene().Find("Root/Note.1")));
    ASSERT_EQ(controller->ShowTooltip(
                  _Windows[0]->GetFrameViewer(),
                  KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(providers))),
              S_OK);
  }
  // A hidden box stays in the description with its items, so "shown, then hidden" can be told
  // apart from "never shown", which gives an empty list.
  static constexpr const char* kShown = "Viewer.1 shown at 10,10: [Note.1]";
  static constexpr const char* kHidden = "Viewer.1 hidden at 10,10: [Note.1]";

  KRVVar<KRVCommandHeader> _pHeader;
  KRVManipulator_var _pManipulator;
  KRVVar<KRVDfuTooltipController> _pController;
};

TEST_F(TooltipControllerTest, WithoutTheCrossHighlightHeaderItHooksAtOnce) {
  // The switch is written as off on purpose: hooking in spite of it proves that the setting is not
  // consulted when the header is absent.
  KRVSettingRepository::Create(KRVDfuTooltipController::Repository).WriteSetting("CheckCSO_Wb", 0);
  EXPECT_STREQ(_pController->GetLateType(), "KRVDfuTooltipController");
  _pController->Activate();
  // Two callbacks make a complete hook: one for manipulator events and one for the viewer's
  // destruction.
  EXPECT_EQ(Watching(0), 2);
  EXPECT_EQ(Watching(1), 0);
  EXPECT_EQ(SettingsSubscriptions(), 0) << "no switch to follow";
}

// One state of the switch and whether activation should hook. An empty _Value leaves the setting
// unwritten.
struct SwitchCase {
  const char* _Name;
  std::optional<KRVSettingRepository::Value> _Value;
  bool _Hooked;
};

// Google Test finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c._Name;
}

class TooltipControllerSwitchTest : public TooltipControllerTest,
                                    public ::testing::WithParamInterface<SwitchCase> {};

// With the header, the controller is armed: it follows the switch, an integer.
TEST_P(TooltipControllerSwitchTest, ActivationFollowsTheSwitchOfTheWorkbench) {
  const SwitchCase& c = GetParam();
  CrossHighlight(c._Value);
  _pController->Activate();
  EXPECT_EQ(Watching(0), c._Hooked ? 2 : 0);
  // The subscription is there even when nothing is hooked; without it a later change from off to
  // on would go unnoticed.
  EXPECT_EQ(SettingsSubscriptions(), 1);
}

// The type counts as well as the value: -3 hooks because it is a non-zero integer, while the text
// "1" and the boolean true count as off. The names become parts of test names, so they hold only
// letters.
INSTANTIATE_TEST_SUITE_P(Switches, TooltipControllerSwitchTest,
                         ::testing::ValuesIn(std::vector<SwitchCase>{
                             {"Absent", std::nullopt, false},
                             {"Off", 0, false},
                             {"On", 1, true},
                             {"AnyNonZero", -3, true},
                             {"NotAnInteger", std::string("1"), false},
                             {"Boolean", true, false},
                         }),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(TooltipControllerTest, SwitchingOnHooksAndOffUnhooksWithOneSubscriptionEach) {
  CrossHighlight(0);
  _pController->Activate();
  ASSERT_EQ(Watching(0), 0);
  // Each write notifies; the controller hooks once however often it is told.
  for (int i = 0; i < 3; ++i) Switch(1);
  EXPECT_EQ(Watching(0), 2);
  // Puts a tooltip up so that switching off has something to hide; unhooking must not leave a box
  // on screen.
  ShowNote();
  Switch(0);
  EXPECT_EQ(Watching(0), 0);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{kHidden});
  // Activating again starts afresh: still one settings subscription.
  _pController->Activate();
  // A second activation in a row replaces the first subscription instead of adding to it, so the
  // count stays at 1 and not 2.
  _pController->Activate();
  EXPECT_EQ(SettingsSubscriptions(), 1);
}

TEST_F(TooltipControllerTest, ASwitchChangeInAnotherWindowMovesTheHookThere) {
  CrossHighlight(1);
  _pController->Activate();
  ASSERT_EQ(Watching(0), 2);
  ShowNote();
  _pLayout->SetCurrentWindow(_Windows[1].get());
  // The value was already 1. The write still notifies, and the controller then looks up the
  // current window again, leaves the first viewer and hooks the second.
  Switch(1);
  EXPECT_EQ(Watching(0), 0);
  EXPECT_EQ(Watching(1), 2);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{kHidden});
}

TEST_F(TooltipControllerTest, APointerAtRestShowsTheTooltipOfTheOnePreselectedObject) {
  _pController->Activate();
  Preselect({"Root/Note.1"});
  Event(KRVManipulatorStopped);
  // The delay is 800 ms: at 799 there must be no box yet, and the one further millisecond brings
  // it.
  KRVApplication::Advance(799);
  EXPECT_TRUE(KRVDescribeTooltipBoxes().empty());
  KRVApplication::Advance(1);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{kShown});
}

// Each stop restarts the wait: one tooltip, 800 ms after the last stop.
TEST_F(TooltipControllerTest, ASecondStopRestartsTheDelay) {
  _pController->Activate();
  Preselect({"Root/Note.1"});
  Event(KRVManipulatorStopped);
  KRVApplication::Advance(500);
  Event(KRVManipulatorStopped);
  // The clock now stands at 1299 ms, past the 800 ms of the first stop but 799 ms after the
  // second. A first time-out left running would already have shown the tooltip.
  KRVApplication::Advance(799);
  EXPECT_TRUE(KRVDescribeTooltipBoxes().empty());
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 1);
  // Runs well past the remaining millisecond, so a stray second time-out would fire too; the
  // single "CreateDialog" entry is checked against that.
  KRVApplication::Advance(1000);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{kShown});
  EXPECT_EQ(KRVJournal::Of("CreateDialog").size(), 1u);
}

// An event sent during the delay and whether it calls the tooltip off.
struct EventCase {
  const char* _Name;
  int _Kind;
  bool _Cancels;
};

void PrintTo(const EventCase& c, std::ostream* os) {
  *os << c._Name;
}

class TooltipControllerEventTest : public TooltipControllerTest,
                                   public ::testing::WithParamInterface<EventCase> {};

TEST_P(TooltipControllerEventTest, PressesAndDragsBeforeTheDelayCancelTheTooltip) {
  const EventCase& c = GetParam();
  _pController->Activate();
  Preselect({"Root/Note.1"});
  Event(KRVManipulatorStopped);
  // The event falls halfway through the delay. If it does not cancel, 400 + 400 reaches exactly
  // 800 ms, so the tooltip appearing also proves that the event did not restart the wait.
  KRVApplication::Advance(400);
  Event(c._Kind);
  KRVApplication::Advance(400);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), c._Cancels ? Strings{} : Strings{kShown});
}

// Releases and the end of a drag cancel just as presses do. Moving, entering and leaving let the
// pending tooltip come.
INSTANTIATE_TEST_SUITE_P(Kinds, TooltipControllerEventTest,
                         ::testing::ValuesIn(std::vector<EventCase>{
                             {"Moved", KRVManipulatorMoved, false},
                             {"Entered", KRVManipulatorEntered, false},
                             {"Pressed", KRVManipulatorPressed, true},
                             {"Released", KRVManipulatorReleased, true},
                             {"DragStarted", KRVManipulatorDragStarted, true},
                             {"Dragged", KRVManipulatorDragged, true},
                             {"DragEnded", KRVManipulatorDragEnded, true},
                             {"Left", KRVManipulatorLeft, false},
                         }),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(TooltipControllerTest, IndicatorsAndCommandManipulatorsAreIgnored) {
  _pController->Activate();
  Preselect({"Root/Note.1"});
  auto indicator = KRVVar<KRVIndicator>::Adopt(new KRVIndicator);
  auto handle = KRVVar<KRVVid3DManipulator>::Adopt(new KRVVid3DManipulator);
  // Both kinds are tried on an empty timer first: had either been accepted, a time-out would be
  // pending.
  Event(KRVManipulatorStopped, indicator.get());
  Event(KRVManipulatorStopped, handle.get());
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0);
  // Nor do they cancel a rest of the navigation.
  Event(KRVManipulatorStopped);
  Event(KRVManipulatorPressed, indicator.get());
  KRVApplication::Advance(800);
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{kShown});

  size_t diagnostics = Diagnostics();
  // Sent straight to the viewer because Event would substitute the default manipulator. A null is
  // reported once and starts no delay.
  Viz(0)->UpdateManipulator(nullptr, KRVManipulatorStopped);
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0);
}

TEST_F(TooltipControllerTest, OnlyOnePreselectedObjectWithProvidersShowsATooltip) {
  Scene().AddObject("Root", "Plain.1", "KRVTPSText", {});
  struct Case {
    std::vector<const char*> _Preselected;
  };
  _pController->Activate();
  // Nothing preselected, two objects, and one object without a provider: in each round the rest
  // ends without a new tooltip.
  for (const Case& c : {Case{{}}, Case{{"Root/Note.1", "Root/Plain.1"}}, Case{{"Root/Plain.1"}}}) {
    // Shown anew in each round; otherwise later rounds would find the box already hidden by the
    // first and prove nothing.
    ShowNote();
    Scene().Editor()->GetPSO()->Empty();
    for (const char* path : c._Preselected)
      Scene().Editor()->GetPSO()->AddElement(Scene().MakePath(path));
    Event(KRVManipulatorStopped);
    KRVApplication::Advance(800);
    // The tooltip shown before is hidden all the same.
    EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{kHidden}) << c._Preselected.size();
  }
}

TEST_F(TooltipControllerTest, DestroyingTheViewerUnhooksAndStopsFollowingTheSwitch) {
  CrossHighlight(1);
  _pController->Activate();
  ShowNote();
  Event(KRVManipulatorStopped);
  ASSERT_EQ(KRVApplication::PendingTimeOuts(), 1);
  // Drops the entries made while showing the note, so the journal check below sees the destruction
  // alone.
  KRVJournal::Clear();
  _Windows[0]->GetFrameViewer()->Destroy();
  EXPECT_EQ(Watching(0), 0);
  EXPECT_EQ(SettingsSubscriptions(), 0);
  // The rest was still pending when the viewer went; its time-out must go too, or it would fire
  // for a viewer that no longer exists.
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0);
  // Hidden, then destroyed with its viewer.
  EXPECT_EQ(Journal({"SetVisibleFlag", "DestroyDialog"}),
            (Strings{"SetVisibleFlag Tooltip false", "DestroyDialog Tooltip"}));
}

TEST_F(TooltipControllerTest, DeactivatingOrReleasingLeavesNothingBehind) {
  // Deactivation comes first, so the second round also shows that a deactivated controller can be
  // activated again before it is released.
  for (bool release : {false, true}) {
    CrossHighlight(1);
    _pController->Activate();
    ShowNote();
    Event(KRVManipulatorStopped);
    if (release)
      _pController = nullptr;
    else
      _pController->Deactivate();
    EXPECT_EQ(Watching(0), 0) << release;
    EXPECT_EQ(SettingsSubscriptions(), 0) << release;
    EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0) << release;
    EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{kHidden}) << release;
    if (release) _pController = KRVVar<KRVDfuTooltipController>::Adopt(new KRVDfuTooltipController);
  }
}

// A window that draws nothing cannot be watched; the controller keeps nothing of it.
TEST_F(TooltipControllerTest, AViewerWithoutVisualizationIsNotKept) {
  // The second argument is the window's viewer, null here, so there is nothing to hook.
  auto blind = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Blind", nullptr, Scene().Editor()));
  _pLayout->AddWindow(blind.get());
  _pLayout->SetCurrentWindow(blind.get());
  size_t diagnostics = Diagnostics();
  _pController->Activate();
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
  // Had the failed activation kept the viewer, this would try to unhook it and hide its tooltip.
  // The unchanged diagnostic count and the empty journal show that it does neither.
  _pController->Deactivate();
  EXPECT_TRUE(Journal({"SetVisibleFlag"}).empty()) << "no tooltip hidden for a viewer never hooked";
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
  _pLayout->SetCurrentWindow(_Windows[0].get());
  _pController->Activate();
  EXPECT_EQ(Watching(0), 2);
}

TEST_F(TooltipControllerTest, WithoutAFrameNothingIsHooked) {
  struct Case {
    const char* _Name;
    void (*_Break)(TooltipControllerTest&);
  };
  for (const Case& c :
       {Case{"no editor", [](TooltipControllerTest&) { KRVFrmEditor::SetCurrentEditor(nullptr); }},
        Case{"no layout",
             [](TooltipControllerTest&) { KRVFrmLayout::SetCurrentLayout(nullptr); }}}) {
    // Keeps the editor at hand while the current one is cleared. Both globals are restored after
    // each case, so the next case lacks just one of them and tear-down finds them in place.
    KRVFrmEditor_var editor(Scene().Editor());
    c._Break(*this);
    size_t diagnostics = Diagnostics();
    _pController->Activate();
    EXPECT_EQ(Diagnostics(), diagnostics + 1) << c._Name;
    EXPECT_EQ(Watching(0), 0) << c._Name;
    KRVFrmEditor::SetCurrentEditor(editor.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  }
}

}  // namespace
