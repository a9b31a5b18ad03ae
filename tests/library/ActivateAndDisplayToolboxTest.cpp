#include "KRVDfuActivateAndDisplayToolbox.h"

#include "KRVDisplaySceneTest.h"
#include "KRVEnvironment.h"
#include "KRVFrmLayout.h"
#include "KRVIDlrDisplayArea.h"
#include "KRVSettingRepository.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"
#include "KRVStandInViewGeometry.h"

namespace {

// A display area whose rectangle and status a test sets ("Area.0" .. "Area.3", "Area.Status"),
// for ordinary views, which the library gives no area of their own.
class ScriptedArea final : public KRVStandInFacetOf<KRVIDlrDisplayArea> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
  // A coordinate that has no value set keeps what the caller passed in, so an unscripted area
  // leaves the rectangle as it was.
  HRESULT GetDisplayArea(KRVPathElement*, unsigned char, double rectangle[4]) override {
    for (int i = 0; i < 4; ++i)
      rectangle[i] = Owner().Value("Area." + std::to_string(i)).value_or(rectangle[i]);
    // The status is kept as a number like the coordinates and cast back here, which lets a test
    // return S_FALSE as well as a failure.
    return static_cast<HRESULT>(Owner().Value("Area.Status").value_or(S_OK));
  }
};
// At namespace scope this is constructed before the tests run, so SetUp can already ask for the
// facet by its interface name.
const KRVStandInFacetRegistration<ScriptedArea> g_ScriptedArea;

using Vector = KRV3DViewpoint::Vector;

class ActivateAndDisplayTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    Scene().AddPart("", "Part");
    Scene().AddLightSet("Part", "Set");
    Scene().AddLightView("Part/Set", "Light");
    Scene().AddView("Part/Set", "View");
    // Only the ordinary view gets the scripted area; the light view is left without it and is
    // framed from its stored area.
    Object("Part/Set/View")->AddFacet("KRVIDlrDisplayArea");
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Main"));
    _pWindow =
        KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window", _pViewer.get(), Scene().Editor()));
  }
  void TearDown() override {
    // The window goes before the viewer it was built on, and both go before the base class takes
    // down the scene whose editor the window was given.
    _pWindow = nullptr;
    _pViewer = nullptr;
    KRVDisplaySceneTest::TearDown();
  }
  // The values go in as x min, y min, x max, y max, the order in which GetDisplayArea fills the
  // rectangle. The status is rewritten too, so a plain call also undoes an earlier S_FALSE.
  void SetArea(double xMin, double yMin, double xMax, double yMax, HRESULT status = S_OK) {
    KRVStandInObject* view = Object("Part/Set/View");
    const double values[4] = {xMin, yMin, xMax, yMax};
    for (int i = 0; i < 4; ++i) view->SetValue("Area." + std::to_string(i), values[i]);
    view->SetValue("Area.Status", status);
  }
  HRESULT Reframe(std::string_view view, KRV3DViewpoint& viewpoint) {
    // The path is a temporary that lives until the end of the whole expression, so the raw pointer
    // stays valid during the call.
    return KRVDfuActivateAndDisplayToolbox::ReframeOnDisplayArea(Scene().MakePath(view).get(),
                                                                 _pWindow.get(), viewpoint);
  }

  KRVVar<KRV3DViewer> _pViewer;
  KRVFrmWindow_var _pWindow;
};

TEST_F(ActivateAndDisplayTest, TheRadiusMakesTheLimitingSideFillTheScreen) {
  struct Case {
    double _XMin, _YMin, _XMax, _YMax;
    float _Width, _Height;
    const char* _Reframe;
  };
  // The radius is measured along the shorter side of the screen. For 100 x 50 on 800 x 600, half
  // the width is 50, scaled by 600/800 to 37.5, which exceeds the half height of 25. For 50 x 100
  // on 600 x 800, half the height is 50, scaled by 600/800 to 37.5, against a half width of 25.
  // The reversed x side still gives the centre its midpoint 5, while the radius comes from the
  // height alone: 40 / 2 = 20.
  for (const Case& c : {
           // Wider than the screen: the width fills it.
           Case{0, 0, 100, 50, 800, 600, "support=800x600,1,1 centre=50,25,0 radius=37.5"},
           Case{0, 0, 50, 100, 800, 600, "support=800x600,1,1 centre=25,50,0 radius=50"},
           // A screen higher than wide.
           Case{0, 0, 50, 100, 600, 800, "support=600x800,1,1 centre=25,50,0 radius=37.5"},
           Case{-20, -10, 20, 10, 600, 800, "support=600x800,1,1 centre=0,0,0 radius=20"},
           // A reversed side counts as none.
           Case{10, 0, 0, 40, 800, 600, "support=800x600,1,1 centre=5,20,0 radius=20"},
       }) {
    KRVJournal::Clear();
    SetArea(c._XMin, c._YMin, c._XMax, c._YMax);
    _pViewer->GetSupport().SetSize(c._Width, c._Height);
    KRV3DViewpoint viewpoint;
    EXPECT_EQ(Reframe("Part/Set/View", viewpoint), S_OK);
    EXPECT_EQ(Journal({"Reframe"}), Strings{std::string("Reframe Viewpoint ") + c._Reframe});
    // The viewpoint handed back must equal the one the viewer now has.
    EXPECT_EQ(viewpoint, _pViewer->GetMain3DViewpoint());
  }
}

TEST_F(ActivateAndDisplayTest, TheViewIsSeenFromTheFrontAtTheViewersDistance) {
  // Normal (0, 0, 2): the sight is (0, 0, -1) and the up direction the plane's second one.
  KRVStandInViewGeometry::SetPlane(*Object("Part/Set/View"),
                                   KRVMathPlane({10, 0, 0}, {1, 0, 0}, {0, 2, 0}));
  SetArea(0, 0, 100, 50);
  // The distance is read from the viewer's own viewpoint, not from the fresh one passed in, so it
  // has to be set before the call.
  _pViewer->GetMain3DViewpoint().SetFocusDistance(300);
  KRV3DViewpoint viewpoint;
  EXPECT_EQ(KRVDfuActivateAndDisplayToolbox::SetViewerCameraFromView(
                Scene().MakePath("Part/Set/View").get(), _pWindow.get(), viewpoint),
            S_OK);
  // The normal's length 2 is divided out of the sight direction, whereas the up direction is
  // expected with the length it has in the plane.
  EXPECT_EQ(viewpoint.GetSightDirection(), (Vector{0, 0, -1}));
  EXPECT_EQ(viewpoint.GetUpDirection(), (Vector{0, 2, 0}));
  // The area's centre (50, 25) of the plane is (60, 50, 0).
  EXPECT_EQ(viewpoint.GetOrigin(), (Vector{60, 50, 300}));
  // This entry point moves and turns the camera without framing, so no radius is applied.
  EXPECT_EQ(Journal({"Reframe"}), Strings{});
  EXPECT_EQ(Journal({"AnimateViewpoint"}),
            Strings{"AnimateViewpoint Main steps=800 origin=60,50,300 sight=0,0,-1 up=0,2,0"});
  EXPECT_EQ(_pViewer->GetMain3DViewpoint(), viewpoint);
}

TEST_F(ActivateAndDisplayTest, ThePlacementOfThePathCarriesTheCentreAndThePlane) {
  // The part is turned a quarter about z and moved by (100, 0, 0).
  KRVStandInObject* part = Object("Part");
  ASSERT_EQ(part->AddFacet("KRVIPLMNavEntityPosition"), S_OK);
  // The images of the x, y and z axes come first, three numbers each, then the translation. The
  // area's centre (50, 25, 0) becomes 50 * (0, 1, 0) + 25 * (-1, 0, 0) + (100, 0, 0) = (75, 50,
  // 0).
  const double placement[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 100, 0, 0};
  for (int i = 0; i < 12; ++i) part->SetValue("Position." + std::to_string(i), placement[i]);
  SetArea(0, 0, 100, 50);
  KRV3DViewpoint viewpoint;
  EXPECT_EQ(Reframe("Part/Set/View", viewpoint), S_OK);
  EXPECT_EQ(Journal({"Reframe"}),
            Strings{"Reframe Viewpoint support=800x600,1,1 centre=75,50,0 radius=37.5"});
  EXPECT_EQ(KRVDfuActivateAndDisplayToolbox::SetViewerCameraFromView(
                Scene().MakePath("Part/Set/View").get(), _pWindow.get(), viewpoint),
            S_OK);
  // A turn about z leaves the sight along z unchanged but takes the up direction (0, 1, 0) to (-1,
  // 0, 0).
  EXPECT_EQ(viewpoint.GetSightDirection(), (Vector{0, 0, -1}));
  EXPECT_EQ(viewpoint.GetUpDirection(), (Vector{-1, 0, 0}));
}

TEST_F(ActivateAndDisplayTest, AnApproximateAreaIsLookedAtButNotFramed) {
  // S_FALSE from the area marks it as approximate: its centre is good enough to aim at, its size
  // is not used for a radius.
  SetArea(0, 0, 100, 50, S_FALSE);
  KRV3DViewpoint viewpoint;
  EXPECT_EQ(Reframe("Part/Set/View", viewpoint), S_OK);
  EXPECT_EQ(Journal({"Reframe"}), Strings{});
  // The centre (50, 25, 0) is seen from 1000 along the normal, the distance in force when the test
  // sets none.
  EXPECT_EQ(viewpoint.GetOrigin(), (Vector{50, 25, 1000}));

  KRVJournal::Clear();
  // The variant that takes a viewer instead of a window must treat the approximate area alike: one
  // camera movement, no framing.
  EXPECT_EQ(KRVDfuActivateAndDisplayToolbox::ReframeViewpointOnDisplayArea(
                Scene().MakePath("Part/Set/View").get(), _pViewer.get(), viewpoint),
            S_OK);
  EXPECT_EQ(Journal({"Reframe"}).size(), 0u);
  EXPECT_EQ(Journal({"AnimateViewpoint"}).size(), 1u);
}

TEST_F(ActivateAndDisplayTest, NoAreaNoViewOrNo3DViewerLeavesTheCameraAlone) {
  const KRV3DViewpoint before = _pViewer->GetMain3DViewpoint();
  KRV3DViewpoint viewpoint;
  // With both sides empty or reversed there is no size left to frame, so the call fails; one
  // reversed side alone is tolerated, as the radius cases show.
  SetArea(5, 5, 5, 1);  // x max <= x min and y max <= y min
  EXPECT_EQ(Reframe("Part/Set/View", viewpoint), E_UNEXPECTED);
  SetArea(0, 0, 10, 10);
  Object("Part/Set/View")->SetFailing("GetPlane");
  EXPECT_EQ(Reframe("Part/Set/View", viewpoint), E_UNEXPECTED);
  // The plane works again from here on, so the later failures come from their own cause.
  Object("Part/Set/View")->SetFailing("GetPlane", false);
  EXPECT_EQ(Reframe("Part/Set", viewpoint), E_UNEXPECTED) << "a set has no display area";
  EXPECT_EQ(
      KRVDfuActivateAndDisplayToolbox::ReframeOnDisplayArea(nullptr, _pWindow.get(), viewpoint),
      E_UNEXPECTED);
  // Unlike the window variant just above, this one answers S_OK when it gets neither path nor
  // viewer.
  EXPECT_EQ(
      KRVDfuActivateAndDisplayToolbox::ReframeViewpointOnDisplayArea(nullptr, nullptr, viewpoint),
      S_OK);
  EXPECT_EQ(Journal({"AnimateViewpoint", "Reframe"}), Strings{});
  EXPECT_EQ(_pViewer->GetMain3DViewpoint(), before);

  auto flat = KRVVizViewer_var::Adopt(new KRVVizViewer("Flat"));
  auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Flat", flat.get(), Scene().Editor()));
  // Area and plane are valid at this point; the call fails because the window's viewer is not a 3D
  // one.
  EXPECT_EQ(KRVDfuActivateAndDisplayToolbox::ReframeOnDisplayArea(
                Scene().MakePath("Part/Set/View").get(), window.get(), viewpoint),
            E_UNEXPECTED);
}

TEST_F(ActivateAndDisplayTest, ALightViewFramesItsStoredArea) {
  // The stored area is a corner with a width and a height, so (0, 0), 100, 50 gives the centre
  // (50, 25) and the same radius of 37.5 as a scripted 0, 0, 100, 50.
  KRVStandInViewGeometry::SetStoredArea(*Object("Part/Set/Light"), {{0, 0}, 100, 50});
  KRV3DViewpoint viewpoint;
  EXPECT_EQ(Reframe("Part/Set/Light", viewpoint), S_OK);
  EXPECT_EQ(Journal({"Reframe"}),
            Strings{"Reframe Viewpoint support=800x600,1,1 centre=50,25,0 radius=37.5"});
}

TEST_F(ActivateAndDisplayTest, AnExtractionIsSeenInThePlaneOfItsFirstBaseOrOfItsContour) {
  // The base view's plane has the normal (1, 0, 0).
  KRVStandInViewGeometry::SetPlane(*Object("Part/Set/Light"),
                                   KRVMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  KRVStandInViewGeometry::SetAreaCorners(*Object("Part/Set/Light"), {{0, 0}, {4, 2}});
  Scene().AddExtractionView("Part/Set", "Based", {"Part/Set/Light"});
  KRVStandInViewGeometry::SetContour(*Object("Part/Set/Based"), {{0, 1, 1}, {0, 3, 1}});
  KRV3DViewpoint viewpoint;
  EXPECT_EQ(Reframe("Part/Set/Based", viewpoint), S_OK);
  // Sight and up follow the base view's plane even though the extraction has a contour of its own.
  EXPECT_EQ(viewpoint.GetSightDirection(), (Vector{-1, 0, 0}));
  EXPECT_EQ(viewpoint.GetUpDirection(), (Vector{0, 0, 1}));

  // Without a base: the line through the contour's first two points, normal to its plane.
  Scene().AddExtractionView("Part/Set", "Free", {});
  KRVStandInObject& free = *Object("Part/Set/Free");
  KRVStandInViewGeometry::SetContourPlane(free, KRVMathPlane({0, 0, 0}, {0, 0, 1}, {1, 0, 0}));
  // The first two points differ by (0, 0, 4), which is reduced to the unit direction (0, 0, 1);
  // the third point does not affect it.
  KRVStandInViewGeometry::SetContour(free, {{0, 0, 5}, {0, 0, 9}, {2, 0, 7}});
  EXPECT_EQ(Reframe("Part/Set/Free", viewpoint), S_OK);
  // The contour plane's normal is (0, 1, 0); the first direction (0, 0, 1), the second
  // (0, 1, 0) x (0, 0, 1) = (1, 0, 0); the plane's normal is then (0, 1, 0).
  EXPECT_EQ(viewpoint.GetSightDirection(), (Vector{0, -1, 0}));
  EXPECT_EQ(viewpoint.GetUpDirection(), (Vector{1, 0, 0}));
}

// Four captures cover the cases: C1 and C4 record "View", C2 records "Light" and C3 records
// nothing. "Other" is a view that no capture records.
class CaptureCurrentStateTest : public ActivateAndDisplayTest {
 protected:
  void SetUp() override {
    ActivateAndDisplayTest::SetUp();
    Scene().AddView("Part/Set", "Other");
    for (const char* name : {"C1", "C2", "C3", "C4"}) Scene().AddCapture("Part/Set", name);
    Object("Part/Set/C1")->SetRelated(KRVStandInRole::ActiveView, Object("Part/Set/View"));
    Object("Part/Set/C2")->SetRelated(KRVStandInRole::ActiveView, Object("Part/Set/Light"));
    Object("Part/Set/C4")->SetRelated(KRVStandInRole::ActiveView, Object("Part/Set/View"));
    // The repository has to exist, since without it the call ends in E_UNEXPECTED before any
    // capture changes.
    KRVSettingRepository::Create("KRVTPSEditor");
  }
  HRESULT Manage(std::string_view view) {
    KRVITPSView_var tpsView(Object(view));
    return KRVDfuActivateAndDisplayToolbox::ManageCaptureCurrentState(tpsView.get());
  }
  static Strings Changes() { return Journal({"SetCurrent", "Refresh"}); }
};

TEST_F(CaptureCurrentStateTest, TheCapturesOfTheActivatedViewBecomeCurrentAndTheOthersNot) {
  EXPECT_EQ(Manage("Part/Set/View"), S_OK);
  // Matching captures come first, in the order they were added, then the rest, C3 without a
  // recorded view among them. A capture is refreshed right after its own change.
  EXPECT_EQ(Changes(), (Strings{"SetCurrent C1 1", "Refresh C1", "SetCurrent C4 1", "Refresh C4",
                                "SetCurrent C2 0", "Refresh C2", "SetCurrent C3 0", "Refresh C3"}));
  EXPECT_EQ(Object("Part/Set/C4")->Value("Current"), 1.0);
  EXPECT_EQ(Object("Part/Set/C3")->Value("Current"), 0.0);
}

TEST_F(CaptureCurrentStateTest, NothingChangesWhenNoCaptureRecordsTheViewOrTheSettingSaysNo) {
  // With no match the captures are not unset either, so activating such a view keeps the current
  // state.
  EXPECT_EQ(Manage("Part/Set/Other"), S_OK);
  EXPECT_EQ(Changes(), Strings{});

  KRVSettingRepository::GetRepository("KRVTPSEditor")
      ->WriteSetting("CaptureCurrentAndUnsetAtViewActivationSetting", 0);
  EXPECT_EQ(Manage("Part/Set/View"), S_OK);
  EXPECT_EQ(Changes(), Strings{});

  // The setting is put back to 1 so that only the environment variable can hold the next call
  // back.
  KRVSettingRepository::GetRepository("KRVTPSEditor")
      ->WriteSetting("CaptureCurrentAndUnsetAtViewActivationSetting", 1);
  KRVEnvironment::Set("KRV_VCUI_LA", "1");
  EXPECT_EQ(Manage("Part/Set/View"), S_OK);
  // The variable is removed straight after the call, so it cannot influence the steps below.
  KRVEnvironment::Unset("KRV_VCUI_LA");
  EXPECT_EQ(Changes(), Strings{});

  KRVSettingRepository::Remove("KRVTPSEditor");
  EXPECT_EQ(Manage("Part/Set/View"), E_UNEXPECTED);
  EXPECT_EQ(Changes(), Strings{});
}

TEST_F(CaptureCurrentStateTest, WithoutAViewEveryCaptureOfTheCurrentObjectsSetIsUnset) {
  // With no view given, the set is found from the current object, here the capture C2, and all
  // four of its captures are unset.
  ASSERT_EQ(Scene().SetUIActivePath("Part/Set/C2"), S_OK);
  EXPECT_EQ(KRVDfuActivateAndDisplayToolbox::ManageCaptureCurrentState(nullptr), S_OK);
  EXPECT_EQ(Journal({"SetCurrent"}),
            (Strings{"SetCurrent C1 0", "SetCurrent C2 0", "SetCurrent C3 0", "SetCurrent C4 0"}));
  // No current object, or no component: nothing changes.
  KRVJournal::Clear();
  ASSERT_EQ(Scene().SetUIActivePath(""), S_OK);
  EXPECT_EQ(KRVDfuActivateAndDisplayToolbox::ManageCaptureCurrentState(nullptr), S_OK);
  // A current object is set again, so the missing component is the only reason left for doing
  // nothing.
  ASSERT_EQ(Scene().SetUIActivePath("Part/Set/C2"), S_OK);
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXCurrentObjectComponent);
  EXPECT_EQ(KRVDfuActivateAndDisplayToolbox::ManageCaptureCurrentState(nullptr), S_OK);
  EXPECT_EQ(Journal({"SetCurrent"}), Strings{});
}

}  // namespace
