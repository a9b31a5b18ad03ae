#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVCommandDictionary.h"
#include "KRVComponentBase.h"
#include "KRVDbrClipping.h"
#include "KRVDisplaySceneTest.h"
#include "KRVDlgScreen.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmLayout.h"
#include "KRVFrmObjectNames.h"
#include "KRVFrmUndoStack.h"
#include "KRVMsgCatalog.h"
#include "KRVStandInProductContext.h"
#include "KRVStandInRoles.h"
#include "KRVStandInViewGeometry.h"
#include "KRVTestCaptureServices.h"

namespace {

constexpr const char* kCaptureDisplay = "KRVTPSCmdCaptureDisplay";
constexpr const char* kSetCurrent = "KRVTPSCmdDisplayAndSetCurrentCapture";
constexpr const char* kLightView = "KRVTPSCmdLightViewDisplay";

// The ordinary capture services (TPS 34), journaling their steps.
KRVBaseUnknown* CreateTestCaptureServices() {
  // Detach gives up the temporary handle's reference without releasing it, so the object survives
  // the return and the caller of this factory owns it.
  return KRVTestCaptureServices::Create().Detach();
}

// Product Root holds the set Set.1 (annotations A and B, capture Capture.1 showing A) and the
// light set Light (annotation L1, light view LView, light capture LCap showing L1 and recording
// a product context that the path offers none for). A window with a 3D viewer is current.
class CaptureDisplayCmdTest : public KRVDisplaySceneTest {
 protected:
  // The base class runs first because Scene() is used right after it. Parents are added before
  // their children, since every child is placed by its parent's path.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    Object("Root")->SetValue("EntityType", 2);
    s.AddSet("Root", "Set.1");
    s.AddAnnotation("Root/Set.1", "A");
    s.AddAnnotation("Root/Set.1", "B");
    s.AddCapture("Root/Set.1", "Capture.1", {"Root/Set.1/A"});
    s.AddLightSet("Root", "Light");
    s.AddAnnotation("Root/Light", "L1");
    s.AddLightView("Root/Light", "LView");
    s.AddLightCapture("Root/Light", "LCap", {"Root/Light/L1"});
    Object("Root/Light/LCap")->State<KRVStandInProductContext>()._ProductContext = true;
    // The plane passes through (0,0,5) and is spanned by the X and Y axes, which gives the light
    // view a definite geometry to be reframed and clipped by.
    KRVStandInViewGeometry::SetPlane(
        *Object("Root/Light/LView"),
        KRVMathPlane(KRVMathPoint(0, 0, 5), KRVMathVector(1, 0, 0), KRVMathVector(0, 1, 0)));
    KRVComponentBaseRegistry::Set(KRVComponentFamily::TPS, KRVTPSCaptureServicesComponent,
                                  &CreateTestCaptureServices);
    // Fixing the text here lets the light capture case expect exactly "no context" in its popup,
    // whatever message catalogs are installed.
    KRVMsgCatalog::SetMessage("KRVTPSCaptureServices", "NoProductContext", "no context");

    // Adopt takes over the reference that new created. The fixture keeps its own handles on
    // viewer, window and layout so that tests can inspect them after a command has ended.
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    _pWindow = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", _pViewer.get(), nullptr));
    _pLayout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
    _pLayout->AddWindow(_pWindow);
    KRVFrmLayout::SetCurrentLayout(_pLayout);
    KRVFrmObjectNames::SetNamer(&KRVStandInScene::NameOf);
    _Session = std::make_unique<KRVFrmCommandSession>();
    // Clearing comes last, so entries written while the scene and window were built are not
    // counted as the command's.
    KRVJournal::Clear();
  }
  // The session goes first, while the window and viewer it worked with still exist. The undo stack
  // is static: without the Clear, the next test would find this test's titles on it. The current
  // layout is unset before the fixture drops its handles.
  void TearDown() override {
    _Session.reset();
    KRVFrmUndoStack::Clear();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pLayout = nullptr;
    _pWindow = nullptr;
    _pViewer = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // Replaces the whole selection with one path per string; an empty list leaves nothing selected.
  // The journal is cleared afterwards, so a test that calls this before starting a command reads
  // only what the command wrote.
  void Select(const Strings& paths) {
    std::vector<KRVBaseUnknown_var> elements;
    for (const std::string& p : paths) elements.push_back(KRVBaseUnknown_var(Scene().MakePath(p)));
    Scene().Editor()->GetCSO()->SetElements(elements);
    KRVJournal::Clear();
  }
  // 0 stands for shown and 1 for hidden: displaying Capture.1, which shows only A, leaves A at 0
  // and B at 1.
  int Show(const char* path) { return Object(path)->ShowAttr(); }
  // The capture services instantiated and their steps, with the journal entries of `more`.
  static Strings ServicesCalls(std::initializer_list<std::string_view> more = {}) {
    Strings calls;
    // Entries are visited in journal order and never sorted, so comparing the result also checks
    // the sequence of steps.
    for (const KRVJournal::Entry& e : KRVJournal::Entries()) {
      // Instantiations of other components are left out; only those asking for the capture
      // services interface tell which services a command chose.
      const bool services =
          e._Operation == "InstantiateComponent" && e._Arguments == "KRVITPSCaptureServices";
      // Capture steps are kept in every case. With an empty `more`, the search returns end and
      // adds nothing.
      const bool wanted = e._Operation == "CaptureStep" ||
                          std::find(more.begin(), more.end(), e._Operation) != more.end();
      // The second space is written only when there are arguments, so "CaptureStep
      // ApplyCaptureProductContext" has no trailing blank, while "CaptureStep ApplyCaptureViewMode
      // Capture.1,0" has its arguments set apart.
      if (services || wanted)
        calls.push_back(e._Operation + " " + e._Object + (e._Arguments.empty() ? "" : " ") +
                        e._Arguments);
    }
    return calls;
  }
  static Strings Popups() {
    Strings texts;
    for (const auto& box : KRVDlgScreen::BlockedBoxes()) texts.push_back(box._Text);
    return texts;
  }

  KRVVar<KRV3DViewer> _pViewer;
  KRVFrmWindow_var _pWindow;
  KRVVar<KRVFrmLayout> _pLayout;
  std::unique_ptr<KRVFrmCommandSession> _Session;
};

struct StartCase {
  const char* _Name;
  const char* _Command;
  std::vector<std::string> _Selected;
  // What the display went through, in order (capture steps, component instances, refreshes).
  std::vector<std::string> _Calls;
  // A case that leaves this out expects that no dialog was raised.
  std::vector<std::string> _Popups = {};
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c._Name;
}

class CaptureDisplayStartTest : public CaptureDisplayCmdTest,
                                public ::testing::WithParamInterface<StartCase> {};

// LCap appears under two commands to separate the routes: the plain display instantiates component
// 57, while display-and-set-current instantiates 34, sets the current capture and refreshes no
// browser item. The lists are compared whole, so an extra, missing or moved step fails the case.
const StartCase kStartCases[] = {
    {._Name = "ASelectedCaptureIsDisplayedAtOnceThroughTheOrdinaryServices",
     ._Command = kCaptureDisplay,
     ._Selected = {"Root/Set.1/Capture.1"},
     ._Calls = {"InstantiateComponent TPS 34 KRVITPSCaptureServices",
                "CaptureStep ApplyCaptureProductContext",
                "CaptureStep ApplyCaptureViewMode Capture.1,0",
                "RefreshBrowserItem Capture.1 DISPLAY_HISTORY",
                "CommandEnded KRVTPSCmdCaptureDisplay"}},
    {._Name = "ALightCaptureGoesThroughTheLightServicesAndShowsItsStatus",
     ._Command = kCaptureDisplay,
     ._Selected = {"Root/Light/LCap"},
     ._Calls = {"InstantiateComponent TPS 57 KRVITPSCaptureServices",
                "RefreshBrowserItem LCap DISPLAY_HISTORY", "CommandEnded KRVTPSCmdCaptureDisplay"},
     ._Popups = {"no context"}},
    // A selected annotation is no capture: the dialog agent ends the command quietly.
    {._Name = "ASelectedAnnotationEndsTheCommandWithoutEffect",
     ._Command = kCaptureDisplay,
     ._Selected = {"Root/Set.1/A"},
     ._Calls = {"CommandEnded KRVTPSCmdCaptureDisplay"}},
    {._Name = "NothingSelectedEndsTheCommandWithoutEffect",
     ._Command = kCaptureDisplay,
     ._Selected = {},
     ._Calls = {"CommandEnded KRVTPSCmdCaptureDisplay"}},
    {._Name = "DisplayAndSetCurrentAlwaysUsesTheOrdinaryServices",
     ._Command = kSetCurrent,
     ._Selected = {"Root/Light/LCap"},
     ._Calls = {"InstantiateComponent TPS 34 KRVITPSCaptureServices",
                "CaptureStep ApplyCaptureProductContext", "CaptureStep ApplyCaptureViewMode LCap,0",
                "CaptureStep SetCurrentCapture LCap",
                "CommandEnded KRVTPSCmdDisplayAndSetCurrentCapture"}},
};

TEST_P(CaptureDisplayStartTest, WhatStartingTheCommandDoes) {
  const StartCase& c = GetParam();
  Select(c._Selected);
  ASSERT_EQ(_Session->StartCommand(c._Command), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  // WaitingForPick is in the filter although no case lists it: a command that stopped to wait
  // would add an entry and break the comparison.
  EXPECT_EQ(ServicesCalls({"RefreshBrowserItem", "CommandEnded", "WaitingForPick"}), c._Calls);
  EXPECT_EQ(Popups(), c._Popups);
  EXPECT_EQ(Diagnostics(), 0u);
}

// Test names come from _Name, so each new case needs a unique one made of characters GoogleTest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(Cases, CaptureDisplayStartTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(CaptureDisplayCmdTest, ACaptureDisplayIsUndoneAndRedone) {
  Select({"Root/Set.1/Capture.1"});
  ASSERT_EQ(_Session->StartCommand(kCaptureDisplay), S_OK);
  EXPECT_EQ(Show("Root/Set.1/A"), 0);
  EXPECT_EQ(Show("Root/Set.1/B"), 1);
  EXPECT_EQ(KRVFrmUndoStack::Titles(), Strings{kCaptureDisplay});

  // Undoing an ordinary capture's display reaches the ordinary services, not the light ones.
  KRVJournal::Clear();
  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  EXPECT_EQ(Show("Root/Set.1/B"), 0);
  EXPECT_EQ(ServicesCalls(), (Strings{"InstantiateComponent TPS 34 KRVITPSCaptureServices",
                                      "CaptureStep UpdateAfterUndo"}));
  KRVJournal::Clear();
  ASSERT_EQ(KRVFrmUndoStack::Redo(), S_OK);
  EXPECT_EQ(Show("Root/Set.1/B"), 1);
  EXPECT_EQ(Journal({"CaptureStep"}), Strings{"CaptureStep UpdateAfterUndo"});
  // Redo puts the same single entry back; it does not record a second display.
  EXPECT_EQ(KRVFrmUndoStack::Titles(), Strings{kCaptureDisplay});
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(CaptureDisplayCmdTest, UndoingALightCaptureAsksTheLightServicesFirst) {
  Select({"Root/Light/LCap"});
  ASSERT_EQ(_Session->StartCommand(kCaptureDisplay), S_OK);
  ASSERT_EQ(KRVFrmUndoStack::Titles(), Strings{kCaptureDisplay});
  // The display itself instantiated the light services, so its entries must go before the undo is
  // measured.
  KRVJournal::Clear();
  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  // The light services answer E_NOTIMPL: nothing more is asked.
  EXPECT_EQ(ServicesCalls(), (Strings{"InstantiateComponent TPS 57 KRVITPSCaptureServices"}));
  // Without the light services the ordinary ones are asked.
  Scene().RemoveComponent(KRVComponentFamily::TPS, KRVTPSLightCaptureServicesComponent);
  KRVJournal::Clear();
  // What decides the fallback is whether the light services exist, not whether they succeed: their
  // failure code above did not bring in the ordinary ones, their absence here does.
  ASSERT_EQ(KRVFrmUndoStack::Redo(), S_OK);
  EXPECT_EQ(Journal({"CaptureStep"}), Strings{"CaptureStep UpdateAfterUndo"});
}

TEST_F(CaptureDisplayCmdTest, TheLightViewIsDisplayedReframedAndClippedBesideTheWindowsClipping) {
  // The test holds its own reference, so this address cannot be reused by a new clipping and the
  // pointer comparison below stays meaningful.
  auto kept = KRVVar<KRVDbrClipping>::Adopt(new KRVDbrClipping(nullptr));
  _pWindow->SetAppliedClipping(kept.get());
  Select({"Root/Light/LView"});
  ASSERT_EQ(_Session->StartCommand(kLightView), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  // Three operations are filtered but two entries are expected; the next check shows that neither
  // is a removal, so both come from displaying the view and setting the viewer.
  EXPECT_EQ(Journal({"DisplayView", "SetViewer", "RemoveFilterAndClipping"}).size(), 2u);
  EXPECT_TRUE(Journal({"RemoveFilterAndClipping"}).empty()) << "no clipping is taken off";
  const Strings applied = Journal({"ApplyFilterAndClipping"});
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0],
            "ApplyFilterAndClipping Window.1 -,KRVDbrClipping,KRVETPSLightViewClippingFactory,1");
  EXPECT_NE(_pWindow->GetAppliedClipping(), kept.get());

  // A selected capture is no view: the command ends without effect.
  Select({"Root/Set.1/Capture.1"});
  ASSERT_EQ(_Session->StartCommand(kLightView), S_OK);
  // Select cleared the journal, so entries of the first, successful start cannot show up here.
  EXPECT_TRUE(Journal({"DisplayView", "ApplyFilterAndClipping"}).empty());
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

TEST_F(CaptureDisplayCmdTest, TheCommandsAnswerTheirResourcesByLevel) {
  for (const char* name : {kCaptureDisplay, kSetCurrent, kLightView}) {
    auto object = KRVBaseUnknown_var::Adopt(KRVCommandDictionary::Find(name)(nullptr));
    KRVVar<KRVStateCommand> command(object);
    // The typed handle is empty if the created object is not a state command; the assertion stops
    // the test before it is dereferenced.
    ASSERT_TRUE(command) << name;
    EXPECT_EQ(command->GetResourceClass(0).Std(), name);
    EXPECT_EQ(command->GetResourceFilename(0).Std(), name);
    EXPECT_EQ(command->GetResourceClass(1).Std(), "KRVStateCommand");
    EXPECT_FALSE(command->IsOtherResourceFile(0));
  }
}

}  // namespace
