/*
 * Checks the delayed tooltip of KRVTPSTooltipTimeOut against a clock that the tests move with
 * KRVApplication::Advance. Setters hand over a display, a viewer, a tooltip and a preselection;
 * StartTimeOut sets a time-out of 800, and when it elapses the tooltip is shown if the
 * preselection holds one object and no part is missing. CancelTimeOut drops both the pending
 * time-out and the references. The last test runs the command controller in a process of its own,
 * because it goes through static state such as the current layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "KRV3DMTooltipProvider.h"
#include "KRV3DViewer.h"
#include "KRVApplication.h"
#include "KRVComponentRegistry.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFreshProcess.h"
#include "KRVFrmLayout.h"
#include "KRVIHuxTooltipDisplay.h"
#include "KRVPSO.h"
#include "KRVSettingRepository.h"
#include "KRVStandInHuxTooltipDisplay.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTooltipItem.h"
#include "KRVSysLog.h"
#include "KRVTPSCommandCSO.h"
#include "KRVTPSTooltipTimeOut.h"

namespace {

using Strings = std::vector<std::string>;

// A time-out object given a display, a viewer, the tooltip of a note with one comment and a
// preselection.
class KRVTPSTooltipTimeOutTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    Scene().AddProduct("", "Root");
    Scene().AddSet("Root", "Set.1");
    KRVStandInObject* note =
        Scene().AddAnnotation("Root/Set.1", "Note.1", "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
    // The item has a title and a comment; the display is later expected to show the comment as its
    // single line.
    note->Append(KRVStandInRole::TooltipItems,
                 KRVStandInTooltipItem::Create("Title", "A comment").get());
    KRVListValKRVBaseUnknown_var providers;
    providers.Append(KRVBaseUnknown_var(note));
    _pProvider = KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(providers));
    // The same object as _pProvider seen through its tooltip interface, so both members have to be
    // released for it to go.
    _pTooltip = KRVIHuxTooltip_var(_pProvider.get());
    KRVIHuxTooltipDisplay* display = nullptr;
    KRVInstantiateComponent(KRVIHuxTooltipDisplay::ComponentName, &display);
    _pDisplay = KRVIHuxTooltipDisplay_var::Adopt(display);
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    _pPSO = KRVVar<KRVPSO>::Adopt(new KRVPSO);
    _pPSO->AddElement(Scene().MakePath("Root/Set.1/Note.1").get());
    _pTimeOut = KRVVar<KRVTPSTooltipTimeOut>::Adopt(new KRVTPSTooltipTimeOut);
    // Comes last, so that the journals compared in the tests begin after the set-up.
    KRVJournal::Clear();
  }
  void TearDown() override {
    // Goes first because it may still hold the display, viewer, tooltip and preselection released
    // below.
    _pTimeOut = nullptr;
    _pPSO = nullptr;
    _pViewer = nullptr;
    _pDisplay = nullptr;
    _pTooltip = nullptr;
    _pProvider = nullptr;
    KRVDisplaySceneTest::TearDown();
  }
  // Returns void because the ASSERT macros need it. A failure in here ends this helper but not the
  // test that called it.
  void GiveAll() {
    ASSERT_EQ(_pTimeOut->SetTooltipComponent(_pDisplay.get()), S_OK);
    ASSERT_EQ(_pTimeOut->SetViewer(_pViewer.get()), S_OK);
    ASSERT_EQ(_pTimeOut->SetTooltip(_pTooltip.get()), S_OK);
    ASSERT_EQ(_pTimeOut->SetPreselection(_pPSO.get()), S_OK);
  }
  KRVStandInHuxTooltipDisplay& Display() {
    // The cast relies on the component registry having made this very class in SetUp.
    return *static_cast<KRVStandInHuxTooltipDisplay*>(_pDisplay.get());
  }

  KRVVar<KRV3DMTooltipProvider> _pProvider;
  KRVIHuxTooltip_var _pTooltip;
  KRVIHuxTooltipDisplay_var _pDisplay;
  KRVVar<KRV3DViewer> _pViewer;
  KRVVar<KRVPSO> _pPSO;
  KRVVar<KRVTPSTooltipTimeOut> _pTimeOut;
};

struct NullCase {
  const char* _Name;
  // Takes the time-out as an argument, since the table is built before a fixture has made one.
  std::function<HRESULT(KRVTPSTooltipTimeOut&)> _Set;
};

void PrintTo(const NullCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSTooltipTimeOutNullTest : public KRVTPSTooltipTimeOutTest,
                                     public ::testing::WithParamInterface<NullCase> {};

const NullCase kNullCases[] = {
    {"TooltipComponent", [](KRVTPSTooltipTimeOut& t) { return t.SetTooltipComponent(nullptr); }},
    {"Viewer", [](KRVTPSTooltipTimeOut& t) { return t.SetViewer(nullptr); }},
    {"Tooltip", [](KRVTPSTooltipTimeOut& t) { return t.SetTooltip(nullptr); }},
    {"Preselection", [](KRVTPSTooltipTimeOut& t) { return t.SetPreselection(nullptr); }},
};

// Null is refused and what was held stays: the tooltip still shows.
TEST_P(KRVTPSTooltipTimeOutNullTest, ASetterRefusesNullAndKeepsWhatItHeld) {
  // All four parts are given first, so the null call has something it could wrongly clear. The
  // tooltip shown at the end proves that the part is still held.
  GiveAll();
  EXPECT_EQ(GetParam()._Set(*_pTimeOut), E_UNEXPECTED);
  EXPECT_EQ(Diagnostics(), 1u);
  _pTimeOut->StartTimeOut();
  KRVApplication::Advance(800);
  EXPECT_TRUE(Display().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Setters, KRVTPSTooltipTimeOutNullTest, ::testing::ValuesIn(kNullCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(KRVTPSTooltipTimeOutTest, StartingAgainReplacesThePendingTimeOut) {
  GiveAll();
  EXPECT_EQ(_pTimeOut->StartTimeOut(), S_OK);
  KRVApplication::Advance(600);
  EXPECT_EQ(_pTimeOut->StartTimeOut(), S_OK);
  // A start removes a time-out before adding one, even the first start, when none is pending. That
  // keeps the number pending at one.
  EXPECT_EQ(Journal({"RemoveTimeOut", "AddTimeOut"}),
            (Strings{"RemoveTimeOut Application 800", "AddTimeOut Application 800",
                     "RemoveTimeOut Application 800", "AddTimeOut Application 800"}));
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 1);
  // The first start would have run out 200 after the second. Nothing shown after 799 means it is
  // gone, and one step more completes the 800 of the second start.
  KRVApplication::Advance(799);
  EXPECT_FALSE(Display().IsShown());
  KRVApplication::Advance(1);
  EXPECT_TRUE(Display().IsShown());
  EXPECT_EQ(Display().ShownLines(), (Strings{"A comment"}));
  EXPECT_EQ(Display().GetDisplayHandle(), _pViewer->GetDisplayHandle());
}

TEST_F(KRVTPSTooltipTimeOutTest, CancellingDropsThePendingTimeOutAndEveryReference) {
  GiveAll();
  _pTimeOut->StartTimeOut();
  // Taken while the test and the time-out both hold the viewer and the preselection. The count
  // stays the same when the test lets go and falls once the time-out does too.
  const long held = KRVLiveObjectCount();
  _pPSO = nullptr;
  _pViewer = nullptr;
  EXPECT_EQ(KRVLiveObjectCount(), held) << "the time-out holds them";
  EXPECT_EQ(_pTimeOut->CancelTimeOut(), S_OK);
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0);
  EXPECT_LT(KRVLiveObjectCount(), held);
  // Lets the full delay pass, so a time-out that had survived the cancelling would show itself
  // here.
  KRVApplication::Advance(800);
  EXPECT_FALSE(Display().IsShown());
}

// At the time-out the preselection must still hold one object; anything missing shows nothing.
TEST_F(KRVTPSTooltipTimeOutTest, NothingIsShownWithoutOneObjectPreselectedOrAMissingPart) {
  GiveAll();
  // The note from SetUp and this set make two elements. That is an ordinary situation, so the
  // tooltip is withheld without a diagnostic.
  _pPSO->AddElement(Scene().MakePath("Root/Set.1").get());
  _pTimeOut->StartTimeOut();
  KRVApplication::Advance(800);
  EXPECT_FALSE(Display().IsShown());
  EXPECT_EQ(Diagnostics(), 0u);

  auto fresh = KRVVar<KRVTPSTooltipTimeOut>::Adopt(new KRVTPSTooltipTimeOut);
  fresh->SetPreselection(_pPSO.get());
  // Elements count from 1, so this takes out the second of two. With one object preselected again,
  // the missing display is what stops the tooltip, and that is reported.
  _pPSO->RemoveElement(_pPSO->GetElement(2));
  fresh->StartTimeOut();
  KRVApplication::Advance(800);
  EXPECT_FALSE(Display().IsShown());
  EXPECT_EQ(Diagnostics(), 1u) << "no display given";
}

TEST_F(KRVTPSTooltipTimeOutTest, ASecondTooltipInTheSameViewerRefreshesTheDisplay) {
  GiveAll();
  // The first round initialises the display for the viewer; the second finds it already set up and
  // refreshes it. InitializeTooltipDisplay therefore appears once and ShowTooltipDisplay twice.
  for (int i = 0; i < 2; ++i) {
    _pTimeOut->StartTimeOut();
    KRVApplication::Advance(800);
  }
  EXPECT_EQ(Journal({"InitializeTooltipDisplay", "RefreshTooltipDisplay", "ShowTooltipDisplay"}),
            (Strings{"InitializeTooltipDisplay KRVHuxTooltip",
                     "ShowTooltipDisplay KRVHuxTooltip 1 lines, 0 links",
                     "RefreshTooltipDisplay KRVHuxTooltip",
                     "ShowTooltipDisplay KRVHuxTooltip 1 lines, 0 links"}));
}

// In refinement mode the controller makes no tooltip display and never extends the short help.
TEST(KRVTPSShortHelpRefinementTest, InRefinementModeTheShortHelpIsNeverExtended) {
  // Results go through check instead of the EXPECT macros, as the body runs in another process.
  KRVInFreshProcess([](KRVFreshProcessChecks& check) {
    KRVPlatformReset::Run();
    {
      KRVStandInScene scene;
      scene.AddProduct("", "Root");
      scene.AddSet("Root", "Set.1");
      KRVStandInObject* note =
          scene.AddAnnotation("Root/Set.1", "Note.1", "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
      note->Append(KRVStandInRole::TooltipItems,
                   KRVStandInTooltipItem::Create("Title", "A comment").get());
      // Created before Init and AddShortHelpCD, so the controller finds this repository from its
      // start.
      KRVSettingRepository::Create("KRVDfuCheckHeaderWkb");
      auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
      auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", viewer.get(), nullptr));
      auto layout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
      layout->AddWindow(window);
      KRVFrmLayout::SetCurrentLayout(layout);
      KRVTPSCommandCSO::Init();
      KRVTPSCommandCSO::GetCommandCSO()->AddShortHelpCD();
      // Checked right after AddShortHelpCD, before anything is preselected, so a display made in
      // advance would be noticed as well.
      check(KRVStandInHuxTooltipDisplay::Displays().empty(), "no tooltip display made");
      scene.Editor()->GetPSO()->AddElement(scene.MakePath("Root/Set.1/Note.1").get());
      // Clears what the set-up may have logged, so that the one entry expected below comes from
      // PreactivateShortHelp.
      KRVSysLog::Clear();
      viewer->PreactivateShortHelp();
      check(viewer->GetShortHelp()->GetShownText().IsNull(), "nothing in the short help");
      check(KRVSysLog::Entries().size() == 1, "the refusal reported");
      // The controller is removed while the layout, window and viewer it was started with still
      // exist.
      KRVTPSCommandCSO::RemoveCommandCSO();
      KRVFrmLayout::SetCurrentLayout(nullptr);
    }
    KRVPlatformReset::Run();
  });
}

}  // namespace
