/*
 * Drives the annotation filter command through a command session, as a user would: a test starts
 * the command, makes choices in its dialog and presses Apply, OK, Cancel or Close. Two chains of
 * filters are watched throughout. Apply changes the current chain and the visibility; OK makes
 * that chain the committed one; Cancel and Close go back to the committed one. The tests also
 * cover undo steps, chains kept per editor, the managers that open commands share, selection,
 * light mode and the navigation add-in. TearDown checks that no browser context or dead subscriber
 * is left.
 */
#include "KRVTPSCmdFilter.h"

#include <algorithm>
#include <memory>

#include "KRVDlgEditor.h"
#include "KRVFilterSceneTest.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmUndoStack.h"
#include "KRVIMBXNameServices.h"
#include "KRVStandInMBXNameServices.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInRoles.h"
#include "KRVTPSBrowserContext.h"
#include "KRVTPSWndFilter.h"

namespace {

using Strings = std::vector<std::string>;
using Notification = KRVDialog::Notification;

// The filter command run the way the host runs it: started in the command session, its dialog
// driven by user interactions.
class KRVTPSCmdFilterTest : public KRVFilterSceneTest {
 protected:
  void SetUp() override {
    KRVFilterSceneTest::SetUp();
    _pSession = std::make_unique<KRVFrmCommandSession>();
  }
  // The session goes first, then the editors, and the contexts are counted only once both are
  // closed. CloseEditor gets null when a test opened no second editor, and an editor that is
  // already closed when the test closed it itself, so it has to accept both. The journal is read
  // before the base fixture tears down.
  void TearDown() override {
    _pSession.reset();
    // The host closes its editors: their browser contexts go with them.
    for (KRVFrmEditor* editor : {Scene().Editor(), _pOther.get()})
      KRVFrmEditor::CloseEditor(editor);
    EXPECT_EQ(KRVTPSBrowserContext::ContextCount(), 0);
    _pOther = nullptr;
    EXPECT_TRUE(KRVJournal::Of("CallbackToDeadSubscriber").empty());
    KRVFilterSceneTest::TearDown();
  }

  // The newest command is the last of the shared ones, so with several open this returns the one
  // just started. It is null when the session holds none or the last is of another type.
  KRVTPSCmdFilter* Start() {
    EXPECT_EQ(_pSession->StartCommand("KRVTPSCmdFilter"), S_OK);
    const std::vector<KRVCommand*> shared = _pSession->GetSharedCommands();
    return shared.empty() ? nullptr : dynamic_cast<KRVTPSCmdFilter*>(shared.back());
  }
  static KRVTPSWndFilter* Dialog(KRVTPSCmdFilter* command) { return command->GetDialog(); }
  static KRVTPSWndFilter* Window() {
    return dynamic_cast<KRVTPSWndFilter*>(KRVDlgScreen::FindShown("Filter_Wnd"));
  }
  // Without a dialog the button goes to the window found on screen by name. Tests with several
  // dialogs open pass the one they mean. The assertion leaves only this helper, so the test itself
  // goes on after a failure.
  void Press(Notification button, KRVTPSWndFilter* dialog = nullptr) {
    KRVTPSWndFilter* target = dialog ? dialog : Window();
    ASSERT_TRUE(target);
    // Each press is an interaction of its own, which is what the undo tests count on: one
    // interaction gives one step.
    _pSession->Interact([&] { target->Send(button); });
  }
  void PressControl(const char* name) {
    _pSession->Interact([&] { Window()->GetChildByName(name)->Press(); });
  }
  // Looks the line up by its text and chooses it by index, so a test does not depend on the order
  // of the list. A text that is not offered fails here.
  void Choose(const char* listName, const std::string& text) {
    KRVDlgCombo* list = Combo(Window(), listName);
    const Strings lines = list->GetLineTexts();
    auto it = std::find(lines.begin(), lines.end(), text);
    ASSERT_NE(it, lines.end()) << text;
    _pSession->Interact([&] { list->Choose(static_cast<int>(it - lines.begin())); });
  }
  void Type(const char* text) {
    auto* editor = static_cast<KRVDlgEditor*>(Window()->GetChildByName("_EditorValeur"));
    _pSession->Interact([&] { editor->Type(text); });
  }
  // Choose, set the mode and Apply.
  void ApplyFilter(const char* choice, const char* detail, const char* mode = "TPSFilterRefine") {
    // The choice comes before the detail because the details offered depend on it: "Flatness"
    // belongs to the sub-types, "<" to the values. An empty detail keeps the one the dialog has
    // selected.
    Choose("_ComboFilterChoice", choice);
    if (*detail) Choose("_ComboFilterDetail", detail);
    PressControl(mode);
    Press(Notification::Apply);
  }
  // The chains hold untyped pointers, and each entry is taken to be a KRVTPSFilter. A null chain
  // and an empty one both give an empty list, so a test that must tell them apart checks the
  // pointer itself.
  static Strings Describe(const KRVRawCollPV* chain) {
    Strings texts;
    if (chain)
      for (void* entry : *chain)
        texts.push_back(static_cast<KRVTPSFilter*>(entry)->GetAssociatedMessage().Std());
    return texts;
  }
  static Strings Current() { return Describe(KRVTPSFilter::LISTE_DE_FILTRES_COURANT); }
  static Strings Committed() { return Describe(KRVStandInMBXNameServices::CommittedChain()); }
  // Counts from the last time the journal was cleared, so an unchanged number means that no filter
  // change was sent in between.
  static size_t FilterChanges() {
    size_t count = 0;
    for (const std::string& line : Journal({"DispatchCallbacks"}))
      if (line.find("KRVTPSFilterModifEvent") != std::string::npos) ++count;
    return count;
  }

  std::unique_ptr<KRVFrmCommandSession> _pSession;
  KRVFrmEditor_var _pOther;
};

TEST_F(KRVTPSCmdFilterTest, ApplyAddsTheDialogsFilterOnceAndModeNoneReplacesTheChain) {
  KRVTPSCmdFilter* command = Start();
  ASSERT_TRUE(command && Dialog(command));
  EXPECT_EQ(command->GetMode(), KRVTPSCmdBrowser::SharedMode);
  EXPECT_TRUE(KRVTPSUpdateManager::GetUpdateManager());
  EXPECT_TRUE(KRVTPSViewsManager::GetViewsManager());

  ApplyFilter("By sub-type", "Flatness");
  EXPECT_EQ(Current(), (Strings{"Sub-type Flatness"}));
  EXPECT_EQ(Shown(), (Strings{"Flatness.1"}));
  EXPECT_EQ(FilterChanges(), 1u);
  EXPECT_EQ(Journal({"BusyCursor"}).size(), 1u);
  EXPECT_EQ(LastBoxText().substr(0, LastBoxText().find('\n')), "Filter: Sub-type Flatness");

  // The same refine filter again: registered, but neither added nor applied.
  const int registered = KRVTPSFilter::LISTE_DE_FILTRES->Size();
  Press(Notification::Apply);
  EXPECT_EQ(Current(), (Strings{"Sub-type Flatness"}));
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES->Size(), registered + 1);
  EXPECT_EQ(FilterChanges(), 1u);

  // Mode none drops the Flatness filter instead of adding to it: the chain has one entry, and
  // Dim.1, which that filter had hidden, is shown again.
  ApplyFilter("By type", "Size", "TPSFilterNone");
  EXPECT_EQ(Current(), (Strings{"Type Size"}));
  EXPECT_EQ(Shown(), (Strings{"Dim.1"}));
}

// _EarlierOK runs a first command to its OK, which gives Cancel and Close a committed chain to
// return to. _Chain and _Shown are the state expected after the button.
struct CancelCase {
  const char* _Name;
  bool _EarlierOK;
  Notification _Button;
  Strings _Chain;
  Strings _Shown;
};
void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSCmdFilterCancelTest : public KRVTPSCmdFilterTest,
                                  public ::testing::WithParamInterface<CancelCase> {};

TEST_P(KRVTPSCmdFilterCancelTest, AfterTwoAppliesGoesBackToTheLastOKAndItsVisibility) {
  const CancelCase& c = GetParam();
  if (c._EarlierOK) {
    Start();
    ApplyFilter("By sub-type", "Dimension");
    Press(Notification::OK);
    ASSERT_TRUE(_pSession->GetSharedCommands().empty());
  }
  Start();
  // Mode none starts the chain afresh, so the Dimension filter of an earlier OK does not narrow
  // it, and the union then adds Text.1 to Flatness.1. Both kinds of case thus have the same state
  // before the button is pressed.
  ApplyFilter("By sub-type", "Flatness", "TPSFilterNone");
  ApplyFilter("By sub-type", "Text", "TPSFilterUnion");
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Text.1"}));
  Press(c._Button);
  EXPECT_TRUE(_pSession->GetSharedCommands().empty());
  EXPECT_EQ(Current(), c._Chain);
  EXPECT_EQ(Shown(), c._Shown);
}

// Without an earlier OK the chain becomes empty and all three annotations return. After one, the
// chain is Dimension again and only Dim.1 shows; undoing just the last Apply would leave
// Flatness.1 instead.
const CancelCase kCancelCases[] = {
    {"CancelWithoutOK", false, Notification::Cancel, {}, {"Flatness.1", "Dim.1", "Text.1"}},
    {"CloseWithoutOK", false, Notification::Close, {}, {"Flatness.1", "Dim.1", "Text.1"}},
    {"CancelAfterOK", true, Notification::Cancel, {"Sub-type Dimension"}, {"Dim.1"}},
    {"CloseAfterOK", true, Notification::Close, {"Sub-type Dimension"}, {"Dim.1"}},
};
INSTANTIATE_TEST_SUITE_P(Buttons, KRVTPSCmdFilterCancelTest, ::testing::ValuesIn(kCancelCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(KRVTPSCmdFilterTest, OKCommitsAndAnEmptyInteractionGetsAnUndoStepThatRefreshes) {
  // OK with a new filter: its Apply changed the visibility, the interaction is its own step.
  Start();
  // No detail is chosen and Apply is not pressed: OK builds the filter itself, with the detail the
  // dialog offers first, Flatness.
  Choose("_ComboFilterChoice", "By sub-type");
  Press(Notification::OK);
  EXPECT_EQ(Committed(), (Strings{"Sub-type Flatness"}));
  EXPECT_TRUE(Journal({"UndoCommandCreated"}).empty());
  EXPECT_EQ(KRVFrmUndoStack::Titles(), (Strings{"KRVTPSCmdFilter"}));

  // OK after Apply of a refine filter: OK adds it no second time and changes nothing, so the
  // command makes the step itself.
  Start();
  ApplyFilter("By type", "Size");
  // Cleared after the Apply, so what the journal shows next comes from OK alone.
  KRVJournal::Clear();
  Press(Notification::OK);
  EXPECT_EQ(Committed(), (Strings{"Sub-type Flatness", "Type Size"}));
  EXPECT_EQ(Journal({"UndoCommandCreated"}), (Strings{"UndoCommandCreated Filter"}));
  EXPECT_EQ(KRVFrmUndoStack::Titles().back(), "Filter");

  KRVJournal::Clear();
  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  ASSERT_EQ(KRVFrmUndoStack::Redo(), S_OK);
  // Undo and redo each refresh the annotations once, after the step itself has run.
  EXPECT_EQ(Journal({"Undo", "Redo", "RefreshAnnotations"}),
            (Strings{"Undo Filter", "RefreshAnnotations TPS 0 1,-1", "Redo Filter",
                     "RefreshAnnotations TPS 0 1,-1"}));
}

TEST_F(KRVTPSCmdFilterTest, EachEditorKeepsItsOwnChains) {
  _pOther = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
  Start();
  ApplyFilter("By sub-type", "Flatness");
  Press(Notification::OK);

  // In the other editor: a chain of its own, then back.
  KRVFrmEditor::SwitchCurrentEditor(_pOther.get());
  // An editor without a filter command so far has no current chain at all, not merely an empty
  // one.
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES_COURANT, nullptr);
  EXPECT_EQ(Committed(), Strings{});
  Start();
  ApplyFilter("By type", "Note");
  Press(Notification::OK);
  EXPECT_EQ(Committed(), (Strings{"Type Note"}));
  KRVFrmEditor::SwitchCurrentEditor(Scene().Editor());
  EXPECT_EQ(Current(), (Strings{"Sub-type Flatness"}));
  EXPECT_EQ(Committed(), (Strings{"Sub-type Flatness"}));

  // Back in the other editor, its lists come back too; a dialog left open in the first editor
  // writes into them neither on Apply nor on Cancel.
  Start();
  // Kept because the buttons below are meant for this dialog after the other editor has become
  // current.
  KRVTPSWndFilter* first = Window();
  Choose("_ComboFilterChoice", "By value");
  KRVFrmEditor::SwitchCurrentEditor(_pOther.get());
  EXPECT_EQ(Current(), (Strings{"Type Note"}));
  Press(Notification::Apply, first);
  Press(Notification::Cancel, first);
  EXPECT_EQ(Current(), (Strings{"Type Note"}));
  EXPECT_EQ(Committed(), (Strings{"Type Note"}));
  KRVFrmEditor::SwitchCurrentEditor(Scene().Editor());
  // Cancel of the first editor's dialog, pressed while the other editor was current, has left the
  // first editor's own chain as its OK made it.
  EXPECT_EQ(Current(), (Strings{"Sub-type Flatness"}));
}

TEST_F(KRVTPSCmdFilterTest, ClosingTheEditorWithTheDialogOpenTouchesNothingFreed) {
  KRVTPSCmdFilter* command = Start();
  ApplyFilter("By sub-type", "Flatness");
  KRVFrmEditor::CloseEditor(Scene().Editor());
  EXPECT_EQ(KRVTPSBrowserContext::ContextCount(), 0);
  // Closing the editor does not end the command. It stays in the session with its dialog, though
  // the browser context it worked on is gone, so Apply and Cancel must both work without one;
  // Cancel then ends it.
  ASSERT_EQ(_pSession->GetSharedCommands().size(), 1u);
  // The user then uses the dialog still on screen.
  Press(Notification::Apply, Dialog(command));
  Press(Notification::Cancel, Dialog(command));
  EXPECT_TRUE(_pSession->GetSharedCommands().empty());
  EXPECT_EQ(KRVTPSUpdateManager::GetUpdateManager(), nullptr);
  Scene().Editor()->GetCSO()->SetElements({});  // no callback of the command is left
}

TEST_F(KRVTPSCmdFilterTest, TwoBrowserCommandsKeepTheManagersUntilTheSecondEnds) {
  KRVTPSCmdFilter* first = Start();
  KRVTPSCmdFilter* second = Start();
  ASSERT_NE(first, second);
  // The managers are shared by the open browser commands. The first to end must leave them to the
  // second, and only the end of the last one removes them.
  Press(Notification::Cancel, Dialog(first));
  EXPECT_EQ(_pSession->GetSharedCommands().size(), 1u);
  EXPECT_TRUE(KRVTPSUpdateManager::GetUpdateManager());
  EXPECT_TRUE(KRVTPSViewsManager::GetViewsManager());
  Press(Notification::Cancel, Dialog(second));
  EXPECT_EQ(KRVTPSUpdateManager::GetUpdateManager(), nullptr);
  EXPECT_EQ(KRVTPSViewsManager::GetViewsManager(), nullptr);
  // The setting is kept in its repository and outlives the managers that used it.
  EXPECT_EQ(
      KRVSettingRepository::GetRepository("KRVTPSEditorVisu")->Attributes().count("globalvisu"),
      1u);
}

TEST_F(KRVTPSCmdFilterTest, CancelWithoutApplyKeepsTheVisibilityOfTheCommittedChain) {
  // Another browser command keeps the update manager, and what it saved, alive.
  KRVTPSCmdFilter* other = Start();
  Start();
  ApplyFilter("By sub-type", "Flatness");
  Press(Notification::OK);
  ASSERT_EQ(Shown(), (Strings{"Flatness.1"}));
  // This dialog applied nothing, so its Cancel has nothing to take back. Going back to the state
  // in which it was opened would show Dim.1 and Text.1 again and undo the other command's OK.
  Press(Notification::Cancel, Dialog(other));
  EXPECT_EQ(Current(), (Strings{"Sub-type Flatness"}));
  EXPECT_EQ(Shown(), (Strings{"Flatness.1"})) << "nothing of the other dialog's save comes back";
}

TEST_F(KRVTPSCmdFilterTest, ADialogOutlivingItsCommandCallsNothing) {
  KRVTPSCmdFilter* command = Start();
  // This reference keeps the dialog alive after its command is destroyed. Its link to the command
  // must be null by then, or the three notifications below would reach a dead object.
  KRVVar<KRVTPSWndFilter> dialog(Dialog(command));
  _pSession->CancelSharedCommands();
  EXPECT_EQ(dialog->GetCommand(), nullptr);
  dialog->Send(Notification::Apply);
  dialog->Send(Notification::OK);
  dialog->Send(Notification::Cancel);
  EXPECT_EQ(Journal({"Destroyed"}), (Strings{"Destroyed KRVTPSCmdFilter"}))
      << "destroyed once, though it restored the committed chain on its way";
}

TEST_F(KRVTPSCmdFilterTest, ASelectedFaceStandsForTheFeaturesBehindIt) {
  KRVStandInScene& s = Scene();
  s.AddObject("Part", "Body", "KRVBody");
  s.AddObject("Part/Body", "Face.1", "KRVModelSurface");
  s.AddObject("Part/Body", "Face.2", "KRVSolFsur");
  s.AddObject("Part/Body", "Hole.1", "KRVHole");
  s.AddObject("Part/Body", "Pad.1", "KRVPad");
  // The two faces are of different types, and each has its own query: a KRVModelSurface is asked
  // for through GetFeaturesOfModelSurface, a KRVSolFsur through GetFeaturesOfSurface. Hole.1 is
  // also selected directly and needs neither.
  Object("Part/Body/Face.1")->Append(KRVStandInRole::SurfaceFeatures, Object("Part/Body/Hole.1"));
  Object("Part/Body/Face.2")->Append(KRVStandInRole::SurfaceFeatures, Object("Part/Body/Pad.1"));
  KRVMsgCatalog::SetMessage("KRVTPSWndFilter", "MultiSelection", "Several");
  KRVTPSCmdFilter* command = Start();
  Choose("_ComboFilterChoice", "By value");
  _pSession->Interact([&] {
    Scene().Editor()->GetCSO()->SetElements({KRVBaseUnknown_var(s.MakePath("Part/Body/Face.1")),
                                             KRVBaseUnknown_var(s.MakePath("Part/Body/Face.2")),
                                             KRVBaseUnknown_var(s.MakePath("Part/Body/Hole.1"))});
  });
  // The features come in the order of selection and duplicates are kept: Hole.1 is there once
  // through Face.1 and once for itself, which makes the 3 in the filter's text.
  EXPECT_EQ(Names(command->GetFeatures()), (Strings{"Hole.1", "Pad.1", "Hole.1"}));
  EXPECT_EQ(Journal({"GetFeaturesOfModelSurface", "GetFeaturesOfSurface"}),
            (Strings{"GetFeaturesOfModelSurface TPS 11 Face.1,Body,1",
                     "GetFeaturesOfSurface TPS 11 Face.2,1"}));
  EXPECT_EQ(Lines(Combo(Window(), "_ComboFilterChoice"))[5], "> By feature");
  // "By value" was chosen before the selection, and nothing has been chosen since. That Apply
  // builds a feature filter shows that the selection itself switched the dialog.
  Press(Notification::Apply);
  EXPECT_EQ(Current(), (Strings{"Several : 3"}));
}

TEST_F(KRVTPSCmdFilterTest, WhatBuildsNoFilterChangesNothing) {
  KRVTPSCmdFilter* command = Start();
  // "By value" with a text that is not a whole number.
  Choose("_ComboFilterChoice", "By value");
  // The number at the start is not enough: the unit makes the text invalid, so Apply builds
  // nothing and reports it once. Without the unit the same number is accepted and is written with
  // six decimals.
  Type("1.5mm");
  const size_t before = Diagnostics();
  Press(Notification::Apply);
  EXPECT_EQ(Current(), Strings{});
  EXPECT_EQ(Diagnostics(), before + 1);
  Type("1.5");
  Choose("_ComboFilterDetail", "<");
  Press(Notification::Apply);
  EXPECT_EQ(Current(), (Strings{"Value < 1.500000"}));

  // No current chain: nothing is built; no committed chain: OK makes one.
  KRVTPSFilter::DeleteAllFilters();
  KRVStandInMBXNameServices::Reset();
  EXPECT_EQ(command->AddFilterFromDialog(), 0);
  Press(Notification::OK);
  // The pointer is checked first because Committed() gives an empty list for a missing chain too.
  ASSERT_NE(KRVStandInMBXNameServices::CommittedChain(), nullptr);
  EXPECT_EQ(Committed(), Strings{});
}

TEST_F(KRVTPSCmdFilterTest, TheSetCacheFollowsTheSessionsSets) {
  KRVTPSCmdFilter* first = Start();
  Press(Notification::Cancel, Dialog(first));
  // The second command finds the same single set, so the cache is written once for both. It is
  // left open, which keeps the update manager alive until the set is added.
  Start();
  EXPECT_EQ(Journal({"SetFilterTPSSetList"}), (Strings{"SetFilterTPSSetList SetCache 1"}))
      << "the same sets are not stored again";
  Scene().AddSet("Part", "Set.2");
  Named(Scene().AddTolerance("Part/Set.2", "Flatness.2", 0.1), "Flatness", "Form");
  Start();
  EXPECT_EQ(Journal({"SetFilterTPSSetList"}).back(), "SetFilterTPSSetList SetCache 2");
  KRVListValKRVBaseUnknown_var annotations;
  KRVTPSUpdateManager::GetUpdateManager()->GetTPSList(&annotations);
  // The three annotations of the scene and the new Flatness.2 make 4; lists kept from before would
  // still hold 3.
  EXPECT_EQ(annotations.Size(), 4) << "the update manager's lists were rebuilt";
}

TEST_F(KRVTPSCmdFilterTest, TheLightModeWithoutLightFilterOpensTheNameServicesFilterInstead) {
  KRVStandInMBXPLMServices::SetFlags(true, false);
  KRVTPSCmdFilter* command = Start();
  ASSERT_TRUE(command);
  EXPECT_EQ(Dialog(command), nullptr);
  EXPECT_EQ(Journal({"LaunchLightFilter"}), (Strings{"LaunchLightFilter MBX 59"}));
  // The command is alive but has no dialog, and a change of selection must not need one. With no
  // button to press, it is then ended through the session.
  Scene().Editor()->GetCSO()->SetElements({});
  _pSession->CancelSharedCommands();

  KRVStandInMBXPLMServices::SetLightFilterAllowed(true);
  command = Start();
  EXPECT_NE(Dialog(command), nullptr);
}

TEST_F(KRVTPSCmdFilterTest, TheNavigationAddInSwitchesTheGlobalDisplay) {
  // The -1 remains if the setting cannot be read, so a missing value is not mistaken for a display
  // switched off.
  auto visu = [] {
    int value = -1;
    KRVSettingRepository::GetRepository("KRVTPSEditorVisu")->ReadSetting("globalvisu", value);
    return value;
  };
  // The facet is added before the command exists. It lets the reset of the graphic states, which
  // the journal shows for this annotation, reach it when the editor is left.
  Object("Part/Set.1/Flatness.1")->AddFacet("KRVIGraphicProperties");
  // Created directly and not through the session, so the test owns the command and has to end it
  // with Release.
  auto* addin = new KRVTPSCmdBrowser(KRVTPSCmdBrowser::NavAddinName);
  EXPECT_EQ(visu(), 1);
  EXPECT_EQ(Journal({"RefreshAnnotations"}),
            (Strings{"RefreshAnnotations TPS 0 1,-1", "RefreshAnnotations TPS 0 0,-1",
                     "RefreshAnnotations TPS 0 4,-1"}))
      << "the update manager applies the (empty) chain";
  EXPECT_EQ(FilterChanges(), 1u);

  // Leaving the editor switches the display off and resets the graphic states.
  KRVJournal::Clear();
  KRVFrmEditor::SwitchCurrentEditor(nullptr);
  EXPECT_EQ(visu(), 0);
  EXPECT_EQ(Journal({"SetDisplayState", "RefreshAnnotations", "SetGraphicState"}),
            (Strings{"SetDisplayState TPS 0 0,-1", "RefreshAnnotations TPS 0 0,-1",
                     "SetGraphicState Flatness.1 1", "RefreshAnnotations TPS 0 3,-1"}));
  // The editor is made current again before the journal is cleared, so the calls checked last come
  // from the release alone.
  KRVFrmEditor::SwitchCurrentEditor(Scene().Editor());

  KRVJournal::Clear();
  addin->Release();
  EXPECT_EQ(visu(), 0);
  EXPECT_EQ(Journal({"RefreshAnnotations"}),
            (Strings{"RefreshAnnotations TPS 0 0,-1", "RefreshAnnotations TPS 0 3,-1"}));
  // No other browser command is open, so the update manager goes with this one.
  EXPECT_EQ(KRVTPSUpdateManager::GetUpdateManager(), nullptr);
}

}  // namespace
