#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVApplication.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmLayout.h"
#include "KRVGraphicPathElement.h"
#include "KRVSettingRepository.h"
#include "KRVStandInHuxTooltipDisplay.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTooltipItem.h"
#include "KRVSysLog.h"
#include "KRVTPSCommandCSO.h"

namespace {

using Strings = std::vector<std::string>;
constexpr const char* kDrawing = "Root/Part1/Set.1/Drawing.1";
constexpr const char* kLight = "Root/Part1/Set.1/Light.1";

// A note "Drawing.1" with tooltip items, a light annotation "Light.1" with a comment and a
// link, a plane without any, and a light set whose hole is tied to a light note; one window
// whose viewer the selection controller hooks, as the annotation workbench does when it starts.
class KRVTPSShortHelpTest : public KRVDisplaySceneTest {
 public:
  // _Link decides the kind of item: left out, it is null and Items makes a plain item; otherwise
  // it makes a link.
  struct Item {
    const char* _Title;
    const char* _Comment;
    const char* _Link = nullptr;
  };

 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    s.AddGeometry("Root/Part1/Set.1", "Plane.1");
    s.AddAnnotation("Root/Part1/Set.1", "Drawing.1", "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
    s.AddAnnotation("Root/Part1/Set.1", "Light.1", "KRVTPSText",
                    {"KRVI3DMTooltipItemProvider", "KRVITPSLight"});
    Items(kLight, {{"Sheet 2", "Second sheet", "http://drawings/2"}, {"", "Checked"}});
    s.AddProduct("", "LRoot");
    s.AddLightSet("LRoot", "LSet");
    s.AddAnnotation("LRoot/LSet", "LText", "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
    s.AddGeometry("LRoot/LSet", "LHole");
    s.AddTTRS("LRoot/LSet/LText", "LTTRS.1", {"LRoot/LSet/LHole"});
    Items("LRoot/LSet/LText", {{"", "On the hole"}});

    KRVSettingRepository::Create("KRVDfuCheckHeaderWkb");
    _pViewer = AddWindow("Window.1");
    // The window and the current layout must be in place before AddShortHelpCD, since the viewer
    // to hook is found through them.
    KRVFrmLayout::SetCurrentLayout(_pLayout);
    KRVTPSCommandCSO::Init();
    KRVTPSCommandCSO::GetCommandCSO()->AddShortHelpCD();
    // Drops the entries that building the scene and the hook have left, so that the tests count
    // only their own.
    KRVJournal::Clear();
  }
  void TearDown() override {
    // The controller goes first, while the layout and the viewer it is hooked to still exist. The
    // viewer pointer owns nothing and is only cleared.
    KRVTPSCommandCSO::RemoveCommandCSO();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pLayout = nullptr;
    _pViewer = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // CreateLink takes the link before the comment, whereas Item lists the comment first, so the
  // fields are passed in a different order for the two kinds. Calling this again for the same path
  // adds to the items already there.
  void Items(const char* path, const std::vector<Item>& items) {
    for (const Item& i : items) {
      KRVI3DMTooltipItem_var item =
          i._Link ? KRVStandInTooltipItem::CreateLink(i._Title, i._Link, i._Comment)
                  : KRVStandInTooltipItem::Create(i._Title, i._Comment);
      Object(path)->Append(KRVStandInRole::TooltipItems, item.get());
    }
  }
  // The new window also becomes the current one, so CurrentViewer changes with each call. The
  // local handles end on return; the raw pointer stays good because the layout holds the window
  // and the window holds the viewer.
  KRV3DViewer* AddWindow(const char* name) {
    auto viewer =
        KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer((std::string(name) + ".Viewer").c_str()));
    auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow(name, viewer.get(), nullptr));
    _pLayout->AddWindow(window);
    _pLayout->SetCurrentWindow(window);
    return viewer.get();
  }
  // The pointer rests on these objects in the current viewer.
  void Hover(const Strings& paths) {
    // The old preselection is emptied first, so a new rest replaces the previous one. The trigger
    // comes last, because the hook looks at the preselection when it is called.
    KRVPSO* pso = Scene().Editor()->GetPSO();
    pso->Empty();
    for (const std::string& path : paths) pso->AddElement(Scene().MakePath(path).get());
    CurrentViewer()->PreactivateShortHelp();
  }
  void HoverPick(const std::string& path) {
    KRVPathElement_var plain = Scene().MakePath(path);
    // The same elements as in the plain path, wrapped in a graphic path element, which stands for
    // a pick on the representation and not for a selected object.
    auto pick = KRVPathElement_var::Adopt(new KRVGraphicPathElement(plain->Elements()));
    KRVPSO* pso = Scene().Editor()->GetPSO();
    pso->Empty();
    pso->AddElement(pick.get());
    CurrentViewer()->PreactivateShortHelp();
  }
  // Looked up on each call and not stored, so that a hover goes to the second viewer as soon as
  // its window is current.
  KRVVizViewer* CurrentViewer() { return _pLayout->GetCurrentWindow()->GetViewer(); }
  std::string ShortHelp() {
    KRVRepShortHelp* help = CurrentViewer()->GetShortHelp();
    // The placeholder keeps a viewer without any short help apart from one whose short help is
    // empty.
    return help ? help->GetShownText().Std() : "(no short help)";
  }
  static KRVStandInHuxTooltipDisplay& Display() {
    // There must be exactly one display, however many viewers there are; the tests on its counters
    // build on that.
    EXPECT_EQ(KRVStandInHuxTooltipDisplay::Displays().size(), 1u);
    return *KRVStandInHuxTooltipDisplay::Displays().front();
  }

  KRVFrmLayout_var _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  KRV3DViewer* _pViewer = nullptr;
};

// --- Standard annotations: their items go into the short help

struct ShortHelpCase {
  // An empty _Text stands for two expectations: the short help is empty, and ShowShortHelp is not
  // called at all.
  const char* _Name;
  std::vector<KRVTPSShortHelpTest::Item> _Items;  // of Drawing.1
  Strings _Hovered;
  std::string _Text;
};

void PrintTo(const ShortHelpCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSShortHelpTextTest : public KRVTPSShortHelpTest,
                                public ::testing::WithParamInterface<ShortHelpCase> {};

const ShortHelpCase kShortHelpCases[] = {
    {._Name = "TitleLinkAndComment",
     ._Items = {{"Sheet 1", "Rev B", "http://drawings/1"}, {"", "Approved"}},
     ._Hovered = {kDrawing},
     ._Text = "Sheet 1 http://drawings/1\nRev B\nApproved"},
    {._Name = "ALinkWithoutTitleShowsOnlyItsText",
     ._Items = {{"", "", "http://drawings/1"}},
     ._Hovered = {kDrawing},
     ._Text = "http://drawings/1"},
    {._Name = "TwoObjectsAtOnceShowNothing",
     ._Items = {{"Sheet 1", "Rev B"}},
     ._Hovered = {kDrawing, "Root/Part1/Set.1/Plane.1"},
     ._Text = ""},
    {._Name = "AnObjectWithoutItemsShowsNothing",
     ._Items = {},
     ._Hovered = {"Root/Part1/Set.1/Plane.1"},
     ._Text = ""},
    {._Name = "EmptyItemsShowNothing", ._Items = {{"", ""}}, ._Hovered = {kDrawing}, ._Text = ""},
};

TEST_P(KRVTPSShortHelpTextTest, TheItemsOfTheRestedObjectGoIntoTheShortHelp) {
  const ShortHelpCase& c = GetParam();
  Items(kDrawing, c._Items);
  Hover(c._Hovered);
  EXPECT_EQ(ShortHelp(), c._Text);
  EXPECT_EQ(Journal({"ShowShortHelp"}).size(), c._Text.empty() ? 0u : 1u);
  // A standard annotation must not start the delay that belongs to the light ones, nor use their
  // display.
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0);
  EXPECT_FALSE(Display().IsShown());
  EXPECT_EQ(Diagnostics(), 0u) << (Diagnostics() ? KRVSysLog::Entries()[0]._Message : "");
}

INSTANTIATE_TEST_SUITE_P(Rests, KRVTPSShortHelpTextTest, ::testing::ValuesIn(kShortHelpCases),
                         [](const auto& info) { return std::string(info.param._Name); });

// --- Light annotations: their tooltip after 800 ms of rest

TEST_F(KRVTPSShortHelpTest, ALightAnnotationShowsItsTooltipAfter800ms) {
  Hover({kLight});
  EXPECT_EQ(ShortHelp(), "");
  // 799 ms is the last moment without a tooltip; the single millisecond added below completes the
  // 800.
  KRVApplication::Advance(799);
  EXPECT_FALSE(Display().IsShown());
  KRVApplication::Advance(1);
  ASSERT_TRUE(Display().IsShown());
  EXPECT_EQ(Display().GetDisplayHandle(), _pViewer->GetDisplayHandle());
  // The lines hold the comments only. The titled link is listed apart, with its title "Sheet 2" as
  // the text to click.
  EXPECT_EQ(Display().ShownLines(), (Strings{"Second sheet", "Checked"}));
  ASSERT_EQ(Display().ShownLinks().size(), 1u);
  EXPECT_EQ(Display().ShownLinks()[0]._Text, "Sheet 2");
  // Three operations are asked for but only two entries are expected, as the first tooltip in a
  // viewer initialises the display and does not refresh it.
  EXPECT_EQ(Journal({"InitializeTooltipDisplay", "RefreshTooltipDisplay", "ShowTooltipDisplay"}),
            (Strings{"InitializeTooltipDisplay KRVHuxTooltip",
                     "ShowTooltipDisplay KRVHuxTooltip 2 lines, 1 links"}));

  // The link opens from the tooltip.
  EXPECT_EQ(Display().ClickLink(Display().ShownLinks()[0]._Id), S_OK);
  EXPECT_EQ(Journal({"OpenLink"}), (Strings{"OpenLink http://drawings/2"}));
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(KRVTPSShortHelpTest, ANewRestWithinTheDelayStartsItAgain) {
  Hover({kLight});
  KRVApplication::Advance(500);
  Hover({kLight});
  // 1000 ms after the first rest but only 500 ms after the second. The tooltip stays away, which
  // shows that the second rest started the delay anew; the 300 ms below complete its 800.
  KRVApplication::Advance(500);
  EXPECT_FALSE(Display().IsShown());
  // The second rest replaces the pending timer and does not add one, so the tooltip is shown once
  // and not twice.
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 1);
  KRVApplication::Advance(300);
  EXPECT_TRUE(Display().IsShown());
  EXPECT_EQ(Display().Shows(), 1);
}

TEST_F(KRVTPSShortHelpTest, ARestOnAnotherObjectOrLeavingCancelsThePendingTooltip) {
  // Gives the standard note something to show, so that the second hover visibly takes over from
  // the light annotation.
  Items(kDrawing, {{"Sheet 1", ""}});
  Hover({kLight});
  KRVApplication::Advance(400);
  Hover({kDrawing});
  EXPECT_EQ(ShortHelp(), "Sheet 1");
  // The timer is gone as soon as the other object is rested on, not merely ignored when it runs
  // out.
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0);
  KRVApplication::Advance(800);
  EXPECT_FALSE(Display().IsShown());

  // The pointer leaves the light annotation before the delay ends: nothing is preselected then.
  Hover({kLight});
  // Only the preselection is emptied and the short help is not triggered, so nothing tells the
  // controller that the pointer has left. The tooltip must still not appear when the 800 ms are
  // over.
  Scene().Editor()->GetPSO()->Empty();
  KRVApplication::Advance(800);
  EXPECT_FALSE(Display().IsShown());
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(KRVTPSShortHelpTest, ALightNoteTiedToAPickedRepresentationShowsItsTooltip) {
  // LHole has no items of its own. Its tooltip text comes from LText, which SetUp ties to it
  // through LTTRS.1.
  HoverPick("LRoot/LSet/LHole");
  EXPECT_EQ(Journal({"GetLinkedAnnotations"}).size(), 1u);
  // rfind with position 0 tests only whether the entry starts with this text; whatever follows the
  // semicolon is left open.
  EXPECT_EQ(Journal({"GetLinkedAnnotations"})[0].rfind("GetLinkedAnnotations MBX 56 LHole;", 0),
            0u);
  KRVApplication::Advance(800);
  ASSERT_TRUE(Display().IsShown());
  EXPECT_EQ(Display().ShownLines(), (Strings{"On the hole"}));
  EXPECT_EQ(ShortHelp(), "");
}

// The display is initialised once per viewer: a later tooltip in the same viewer refreshes it,
// one in another viewer initialises it with that viewer's area.
TEST_F(KRVTPSShortHelpTest, TheDisplayIsInitialisedAgainInAnotherViewer) {
  // Kept because CurrentViewer gives another viewer once the second window is added.
  KRVVizViewer* first = CurrentViewer();
  Hover({kLight});
  KRVApplication::Advance(800);
  Hover({kLight});
  KRVApplication::Advance(800);
  // Two tooltips in the same viewer: the first initialises the display, the second refreshes it,
  // and both show it.
  EXPECT_EQ(Display().Initializations(), 1);
  EXPECT_EQ(Display().Refreshes(), 1);
  EXPECT_EQ(Display().Shows(), 2);

  // The first viewer goes while a second window is current: the hook moves there.
  KRVFrmWindow_var firstWindow(_pLayout->GetCurrentWindow());
  KRV3DViewer* second = AddWindow("Window.2");
  // The second window is already current at this point, so the controller has another viewer to
  // move its hook to.
  firstWindow->GetFrameViewer()->Destroy();
  // The first viewer can still be asked after Destroy, because `firstWindow` keeps its window
  // alive.
  EXPECT_EQ(first->GetPublisher().CountOf(KRVRepShortHelp::SHORTHELP_PREACTIVATED), 0);
  ASSERT_EQ(second->GetPublisher().CountOf(KRVRepShortHelp::SHORTHELP_PREACTIVATED), 1);
  Hover({kLight});
  KRVApplication::Advance(800);
  EXPECT_EQ(Display().Initializations(), 2);
  EXPECT_EQ(Display().GetDisplayHandle(), second->GetDisplayHandle());
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(KRVTPSShortHelpTest, HookingAgainKeepsOneHookAndAViewerBeingDestroyedIsNotHooked) {
  // SetUp has already hooked this viewer, so this is the second call; both notifications below
  // must still have a single subscriber.
  KRVTPSCommandCSO::GetCommandCSO()->AddShortHelpCD();
  KRVNotificationPublisher& publisher = _pViewer->GetPublisher();
  EXPECT_EQ(publisher.CountOf(KRVRepShortHelp::SHORTHELP_PREACTIVATED), 1);
  EXPECT_EQ(publisher.CountOf(KRVVizViewer::VIEWER_DESTROYED), 1);
  EXPECT_EQ(_pViewer->GetShortHelp()->GetState(), 2);

  // The only window's viewer goes: it stays the current window's, and is not hooked again.
  _pLayout->GetCurrentWindow()->GetFrameViewer()->Destroy();
  // The current window still has the destroyed viewer, so hooking the current one again would
  // bring the count back to 1. Both subscriptions must be gone, with no report.
  EXPECT_EQ(publisher.CountOf(KRVRepShortHelp::SHORTHELP_PREACTIVATED), 0);
  EXPECT_EQ(publisher.CountOf(KRVVizViewer::VIEWER_DESTROYED), 0);
  EXPECT_EQ(Diagnostics(), 0u);
}

}  // namespace
