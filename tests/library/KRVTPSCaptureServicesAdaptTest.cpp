#include <array>
#include <optional>
#include <string>
#include <vector>

#include "KRV2DLWindow.h"
#include "KRV3DViewer.h"
#include "KRVApplicationFrame.h"
#include "KRVDbrClipping.h"
#include "KRVDisplaySceneTest.h"
#include "KRVDlgScreen.h"
#include "KRVEnvironment.h"
#include "KRVFrm3DCamera.h"
#include "KRVFrmLayout.h"
#include "KRVIDfuAnnotationSketch.h"
#include "KRVIDriClippingFactory.h"
#include "KRVMsgCatalog.h"
#include "KRVSettingRepository.h"
#include "KRVStandInCaptureDisplay.h"
#include "KRVStandInClashManagement.h"
#include "KRVStandInEditorUISettingCtrl.h"
#include "KRVStandInFacet.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInRoles.h"
#include "KRVStandInViewGeometry.h"
#include "KRVTPSCheckProject.h"
#include "KRVTestCaptureServices.h"

namespace {

// An annotation sketch that journals what it is told ("SketchShow", name, 0 or 1).
class TestSketch final : public KRVIDfuAnnotationSketch {
 public:
  // The constructor is private, so a sketch is born here and goes straight into a counted pointer;
  // the tests then pass the raw pointer on while this one is still in scope.
  static KRVIDfuAnnotationSketch_var Create(std::string name) {
    return KRVIDfuAnnotationSketch_var::Adopt(new TestSketch(std::move(name)));
  }
  // Reports that there is no view: the output is nulled and S_FALSE returned. S_FALSE passes a
  // SUCCEEDED test, so a caller has to look at the pointer as well.
  HRESULT GetView(KRVBaseUnknown** view) override {
    *view = nullptr;
    return S_FALSE;
  }
  // Here 1 means shown and 0 hidden, the reverse of the show attribute on scene objects.
  // std::to_string promotes the unsigned char to int, so the journal gets the digit and not a raw
  // character.
  HRESULT Show(unsigned char show) override {
    _Shown = show;
    KRVJournal::Record("SketchShow", _Name, std::to_string(show));
    return S_OK;
  }
  HRESULT IsShown(unsigned char& shown) override {
    shown = _Shown;
    return S_OK;
  }

 private:
  explicit TestSketch(std::string name) : _Name(std::move(name)) {}
  std::string _Name;
  unsigned char _Shown = 1;
};

// A clipping made for the capture it stands for.
class TestClipping final : public KRVIDriClipping {
 public:
  static const KRVMetaObject& MetaObject() {
    // Built once, on the first call, and shared by all clippings of this class. Its name is the
    // text that the clipping tests expect in the journal and from IsA.
    static const KRVMetaObject meta =
        KRVMetaObject::Class("TestClipping", KRVBaseUnknown::MetaObject(), "Test");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};

// A capture's clipping factory, for the review module's own that the library supplies
// elsewhere: journals what it was asked ("CreateClipping", capture, withSection).
class TestClippingFactory final : public KRVStandInFacetOf<KRVIDriClippingFactory> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
  HRESULT CreateClipping(KRVPathElement* context, unsigned char withSection,
                         KRVIDriClipping** clipping) override {
    // Journaled before the context is looked at, so a request counts even when it yields no
    // clipping. A null context gives a null clipping and still S_OK.
    Journal("CreateClipping", std::to_string(withSection));
    *clipping = context ? new TestClipping : nullptr;  // the caller's reference
    return S_OK;
  }
};
// Constructed during static initialisation, ahead of the tests. From then on a test can give an
// object this factory by adding the facet "KRVIDriClippingFactory" to it, and the journal tells
// which object was asked.
const KRVStandInFacetRegistration<TestClippingFactory> g_ClippingFactory;

// A set holding annotations A, B and C, a geometry, two views and a sub-capture; the capture
// Capture.1 shows A, View.1 and Sub. A and C start hidden.
class CaptureServicesTest : public KRVDisplaySceneTest {
 protected:
  // The base goes first because it provides the scene. Objects are then added parents before
  // children, and the capture last, since its content names paths that must already exist.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddSet("Root", "Set.1");
    for (const char* name : {"A", "B", "C"}) s.AddAnnotation("Root/Set.1", name);
    s.AddGeometry("Root/Set.1", "Plane");
    s.AddView("Root/Set.1", "View.1");
    s.AddView("Root/Set.1", "View.2");
    s.AddCapture("Root/Set.1", "Sub");
    s.AddCapture("Root/Set.1", "Capture.1",
                 {"Root/Set.1/A", "Root/Set.1/View.1", "Root/Set.1/Sub"});
    // Lies beside the set and not in it, so displaying Capture.1 does not touch it of its own
    // accord. The tests use it for requests they queue themselves.
    s.AddObject("Root", "Loose", "KRVThing", {"KRVIVisProperties", "KRVIModelEvents"});
    // A is hidden although the capture shows it, so a display has to change it from 1 to 0. C is
    // hidden and not in the capture, so it has to stay at 1 without a write or an event.
    Object("Root/Set.1/A")->SetShowAttr(1);
    Object("Root/Set.1/C")->SetShowAttr(1);
    _pServices = KRVTestCaptureServices::Create();
    // Comes last so that the attribute changes made while building the scene do not count as
    // results of a test.
    KRVJournal::Clear();
  }
  // The services go before the scene whose objects they work on. The current layout is static
  // state: without the reset, the next test would start with this test's window, and those that
  // expect no window would fail.
  void TearDown() override {
    _pServices = nullptr;
    KRVFrmLayout::SetCurrentLayout(nullptr);
    KRVDisplaySceneTest::TearDown();
  }

  // The pointer returned is not an owning one. The local references end with this method, and the
  // window lives on through the layout made current here, until TearDown or a further call
  // replaces that layout.
  KRVFrmWindow* MakeWindow() {
    auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", viewer, nullptr));
    auto layout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
    layout->AddWindow(window);
    KRVFrmLayout::SetCurrentLayout(layout);
    return window.get();
  }
  // Builds the path and runs the display with a status that is then dropped; tests that care about
  // the status call the service directly. The window may be null, which leaves out the steps that
  // need one.
  HRESULT Display(const char* path, KRVFrmWindow* window, int option = 0) {
    KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::NoProblem;
    return _pServices->DisplayCapture(Scene().MakePath(path), option, window, status);
  }
  // Returns the raw attribute: 0 is shown and 1 is hidden.
  int Show(const char* path) { return Object(path)->ShowAttr(); }
  // The display's steps as they show: the implementation's steps, the camera, the view
  // activation, the views' and the capture's refreshes (not the set's, from enabling it).
  static Strings Steps() {
    // The entries keep the order in which they were recorded, so comparing this list checks the
    // sequence of the steps and not just their presence.
    Strings steps = Journal({"CaptureStep", "ApplyCameraToViewer", "ActivateView",
                             "ApplyFilterAndClipping", "RefreshTrackHistory", "Update", "Refresh"});
    // Removes lines equal to the whole text, so "Update View.1 false" and "Update Capture.1 false"
    // stay in the list.
    std::erase(steps, "Update Set.1 true");
    return steps;
  }
  // Gives the capture a camera looking from `origin` along `sight`.
  void GiveCamera(const char* capture, KRV3DViewpoint::Vector origin,
                  KRV3DViewpoint::Vector sight) {
    auto camera = KRVFrm3DCamera_var::Adopt(new KRVFrm3DCamera("Stored"));
    KRV3DViewpoint viewpoint;
    viewpoint.SetOrigin(origin);
    viewpoint.SetSightDirection(sight);
    // Lets a test tell the stored viewpoint from an untouched one. The up direction is not set
    // here; the camera cases start from 0,1,0 for it.
    viewpoint.SetZoom(2.0);
    camera->SetViewpoint(viewpoint);
    Object(capture)->SetRelated(KRVStandInRole::Camera, camera.get());
  }

  // Made after the scene and dropped before it. One test drops it early to see what becomes of its
  // queued requests.
  KRVVar<KRVTestCaptureServices> _pServices;
};

// A goes from 1 to 0, while B, Plane, View.2 and the capture itself go from 0 to 1. View.1 and Sub
// are already at 0 and C at 1, so these three give nothing, which leaves five events.
TEST_F(CaptureServicesTest, TheSetIsHiddenAndTheCaptureShownWithOneEventPerChange) {
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  for (const char* shown : {"Root/Set.1/A", "Root/Set.1/View.1", "Root/Set.1/Sub"})
    EXPECT_EQ(Show(shown), 0) << shown;
  for (const char* hidden : {"Root/Set.1/B", "Root/Set.1/C", "Root/Set.1/Plane",
                             "Root/Set.1/View.2", "Root/Set.1/Capture.1"})
    EXPECT_EQ(Show(hidden), 1) << hidden;
  // One write and one event for each object whose attribute changed, none for C.
  Strings events = Journal({"ModelEvent"});
  // Sorted because the order among the objects is not what this test is about. The expected list
  // is therefore alphabetical.
  std::sort(events.begin(), events.end());
  // The first number after the event's name is the new show attribute: 0 for A and 1 for the four
  // objects that get hidden.
  EXPECT_EQ(events, (Strings{"ModelEvent A ModifyShowAttribut,0,1,0",
                             "ModelEvent B ModifyShowAttribut,1,1,0",
                             "ModelEvent Capture.1 ModifyShowAttribut,1,1,0",
                             "ModelEvent Plane ModifyShowAttribut,1,1,0",
                             "ModelEvent View.2 ModifyShowAttribut,1,1,0"}));
  // Ties the two sides together: as many attribute writes as events, so no write goes unannounced
  // and none is made twice.
  EXPECT_EQ(Journal({"SetShow"}).size(), events.size());
}

TEST_F(CaptureServicesTest, TheStepsRunInOrderAndWithoutAWindowNoCameraOrMirrorIsApplied) {
  KRVSettingRepository& settings = KRVSettingRepository::Create("KRVTPSEditor");
  // These three settings switch on steps expected below: the mirroring, the track history refresh
  // and SetCurrentCapture. With a setting at 0 its step would drop out of the list.
  settings.WriteSetting("KRVTPSMirrorAnnotSet", 1);
  settings.WriteSetting("DisplayTrackHistoryTreeSetting", 1);
  settings.WriteSetting("CaptureCurrentAndUnsetAtViewActivationSetting", 1);
  GiveCamera("Root/Set.1/Capture.1", {0, 0, 50}, {0, 0, -1});
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::ActiveView, Var("Root/Set.1/View.1"));
  // Gives the capture the test's own factory, which is why TestClipping appears in the filter
  // step. The camera and the active view set above account for the two steps that name them.
  Object("Root/Set.1/Capture.1")->AddFacet("KRVIDriClippingFactory");
  EXPECT_EQ(Display("Root/Set.1/Capture.1", MakeWindow()), S_OK);
  // The order matters as much as the content: the camera comes before the view activation, the
  // current capture after it, and the filter and clipping before the views are refreshed. View.2
  // is refreshed although it is hidden, because the refresh goes over the views of the set and not
  // over those the capture shows.
  EXPECT_EQ(Steps(), (Strings{"CaptureStep ApplyCaptureProductContext",
                              "ApplyCameraToViewer Viewer.1", "ActivateView Set.1 View.1,false",
                              "Update View.1 false", "CaptureStep SetCurrentCapture Capture.1",
                              "CaptureStep MirrorAnnotationSet Capture.1",
                              "CaptureStep ApplyCaptureViewMode Capture.1,0",
                              "ApplyFilterAndClipping Window.1 -,TestClipping,KRVTPSCapture,1",
                              "Refresh View.1", "Refresh View.2",
                              "RefreshTrackHistory MBX 0 Capture.1", "Update Capture.1 false"}));
  // Without a window: no camera, no mirror; the view is already active now.
  KRVJournal::Clear();
  // Takes away the track history step for a reason other than the window. The mirror setting stays
  // at 1, so the absence of that step in the second run comes from passing no window.
  settings.WriteSetting("DisplayTrackHistoryTreeSetting", 0);
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  // SetCurrentCapture still runs because its setting is still 1, while ActivateView and the update
  // of View.1 are gone because the first display left that view active. The filter step goes with
  // the window.
  EXPECT_EQ(Steps(), (Strings{"CaptureStep ApplyCaptureProductContext",
                              "CaptureStep SetCurrentCapture Capture.1",
                              "CaptureStep ApplyCaptureViewMode Capture.1,0", "Refresh View.1",
                              "Refresh View.2", "Update Capture.1 false"}));
  EXPECT_EQ(Diagnostics(), 0u);
}

// Covers three ways in: a path that ends in an annotation, a null path and a null capture. Each
// has to be refused before any attribute is written or any step begins.
TEST_F(CaptureServicesTest, APathWhoseLeafIsNoCaptureChangesNothing) {
  EXPECT_EQ(Display("Root/Set.1/A", nullptr), E_UNEXPECTED);
  // The cast names the parameter type, and so the overload, that this null is meant for; a bare
  // nullptr would fit a path and a capture alike.
  EXPECT_EQ(_pServices->DisplayCapture(static_cast<KRVPathElement*>(nullptr), 0, nullptr),
            E_UNEXPECTED);
  EXPECT_EQ(_pServices->DisplayCapture(static_cast<KRVIMBXCapture*>(nullptr), nullptr, 0, 0),
            E_UNEXPECTED);
  EXPECT_TRUE(DisplayJournal().empty());
  EXPECT_TRUE(Steps().empty());
  // One report for each of the three refused calls.
  EXPECT_EQ(Diagnostics(), 3u);
}

TEST_F(CaptureServicesTest, TheLastRequestForAnObjectWinsAndIsCommittedOnce) {
  KRVBaseUnknown_var loose = Var("Root/Loose");
  // Starts Loose at 1 so that the request that wins, the one to show it, is a real change. Started
  // at 0, the commit would have nothing to write.
  Object("Root/Loose")->SetShowAttr(1);
  _pServices->PutFeatureInAShowMode(loose, KRVNoShow, 0);
  _pServices->PutFeatureInAShowMode(loose, KRVShow, 0);
  EXPECT_TRUE(DisplayJournal().empty());  // queued, not applied
  EXPECT_EQ(_pServices->CommitModification(), S_OK);
  // A single write and a single event, both for the value 0. The earlier request to hide leaves no
  // trace because the later one replaced it in the queue.
  EXPECT_EQ(Journal({"SetShow", "ModelEvent"}),
            (Strings{"SetShow Loose 0;7,0,0,0", "ModelEvent Loose ModifyShowAttribut,0,1,0"}));
  // The table is empty after a commit; a request that changes nothing writes nothing.
  KRVJournal::Clear();
  _pServices->CommitModification();
  // Loose is at 0 since the first commit, so this asks for the state it already has, and the
  // commit compares before it writes.
  _pServices->AddShowNoShowRequest(loose, KRVShowAttr, 1);
  _pServices->CommitModification();
  EXPECT_TRUE(Journal({"SetShow", "ModelEvent"}).empty());
}

TEST_F(CaptureServicesTest, ACommitDuringTheFilterWaitsForTheFiltersOwn) {
  // Set before the display so that its product-context step asks for Loose to be hidden and
  // commits in the middle of the run, while the display has requests of its own still to come.
  _pServices->_pContextObject = Var("Root/Loose");
  _pServices->_CommitInContext = true;
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  // Loose is outside the set, so its hidden state can come only from the request made in that
  // step, whereas B is hidden by the display itself. Both are in force once the display returns,
  // and Loose comes first because its request was queued first.
  EXPECT_EQ(Show("Root/Loose"), 1);
  EXPECT_EQ(Show("Root/Set.1/B"), 1);
  // The product-context request carries its flag 0 to the event.
  EXPECT_EQ(Journal({"ModelEvent"}).front(), "ModelEvent Loose ModifyShowAttribut,1,0,0");
}

TEST_F(CaptureServicesTest, AnOptionKeepsTheSetsAnnotationsAndShowsTheCapturesOtherContent) {
  // Hidden beforehand so that finding it at 0 afterwards proves that the display showed it; it
  // would otherwise have been at 0 all along.
  Object("Root/Set.1/View.1")->SetShowAttr(1);
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr, 1), S_OK);
  // A is part of the capture and B is not, yet A stays at 1 and B at 0. With option 0 both values
  // would have been turned round.
  EXPECT_EQ(Show("Root/Set.1/A"), 1);  // annotations keep their display
  EXPECT_EQ(Show("Root/Set.1/B"), 0);
  EXPECT_EQ(Show("Root/Set.1/Capture.1"), 0);
  EXPECT_EQ(Show("Root/Set.1/View.1"), 0);
  EXPECT_EQ(Show("Root/Set.1/View.2"), 1);  // views are hidden whatever the option
}

TEST_F(CaptureServicesTest, TheProjectSwitchTellsTheFeaturesAtOnce) {
  // With this switch on, the display calls ShowNoShow on the features, and neither the attribute
  // writes nor the model events appear.
  KRVTPSProjectSwitches::Set("TPC_Dev_ShowNoShow", true);
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  EXPECT_TRUE(Journal({"SetShow", "ModelEvent"}).empty());
  const Strings direct = Journal({"ShowNoShow"});
  EXPECT_NE(std::find(direct.begin(), direct.end(), "ShowNoShow B 1"), direct.end());
  // Sub is the last item of the capture's content, so finding its show at the very end means that
  // the hiding of the set came first.
  EXPECT_EQ(direct.back(), "ShowNoShow Sub 0");
}

TEST_F(CaptureServicesTest, AnnotationSketchesFollowTheirViewAndCaptureOnlyWhenEnabled) {
  KRVIDfuAnnotationSketch_var ofView = TestSketch::Create("ViewSketch");
  KRVIDfuAnnotationSketch_var ofCapture = TestSketch::Create("CaptureSketch");
  Object("Root/Set.1/View.2")->SetRelated(KRVStandInRole::Sketch, ofView.get());
  Object("Root/Set.1/Capture.1")->Append(KRVStandInRole::Sketches, ofCapture.get());
  // B is put among the sketches on purpose, to see an entry of the wrong kind skipped and
  // reported. The first display reports nothing, so without the environment variable the list is
  // not even walked.
  Object("Root/Set.1/Capture.1")->Append(KRVStandInRole::Sketches, Var("Root/Set.1/B"));
  Display("Root/Set.1/Capture.1", nullptr);
  EXPECT_TRUE(Journal({"SketchShow"}).empty());
  EXPECT_EQ(Diagnostics(), 0u);

  // The same capture is displayed again with the variable set. View.2 is hidden already from the
  // first run, yet its sketch is still told 0, so telling the sketches does not depend on a change
  // of attribute.
  KRVEnvironment::Set("KRV_AS_LA", "1");
  Display("Root/Set.1/Capture.1", nullptr);
  EXPECT_EQ(Journal({"SketchShow"}),
            (Strings{"SketchShow ViewSketch 0", "SketchShow CaptureSketch 1"}));
  EXPECT_EQ(Diagnostics(), 1u);  // B is no sketch
}

TEST_F(CaptureServicesTest, TheDocumentsDMUControllerBracketsTheChanges) {
  Scene().AddObject("Root", "Document", "KRVDocument", {"KRVIDMUController"});
  // The controller is not handed over: it is reached from the capture, through its linkable facet,
  // to the document related to it. Both this facet and the relation below are part of that route.
  Object("Root/Set.1/Capture.1")->AddFacet("KRVILinkableObject");
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::Document, Var("Root/Document"));
  Display("Root/Set.1/Capture.1", nullptr);
  // The four verbs are read together so that their relative order is kept. An attribute write or a
  // display switch outside the bracket would show up at one of the ends.
  const Strings journal = Journal({"DMUOpen", "DMUClose", "SetShow", "SetDisplayEnabled"});
  // Open, close and at least one change between them; a bracket around nothing would prove little.
  // It also makes front and back valid to call.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal.front(), "DMUOpen Document");
  EXPECT_EQ(journal.back(), "DMUClose Document");
}

TEST_F(CaptureServicesTest, TheEditorFormDisplaysTheCapturesFullPath) {
  // The capture is passed below without a path. The context path checked afterwards shows that the
  // service built the full one, down to the capture and through the set.
  Scene().SetUIActivePath("Root");
  KRVIMBXCapture_var capture(Var("Root/Set.1/Capture.1"));
  // Starts at a problem value, so that reading NoProblem afterwards proves that the call wrote to
  // it.
  KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::NotLoadedFavoriteContext;
  EXPECT_EQ(_pServices->DisplayCapture(capture, nullptr, 0, status, 0), S_OK);
  EXPECT_EQ(_pServices->_ContextPath, "Root/Set.1/Capture.1");
  EXPECT_EQ(status, KRVITPSCaptureServices::NoProblem);
  // Shows that the display really ran with the path it had built, and did not just return success.
  EXPECT_EQ(Show("Root/Set.1/B"), 1);
}

TEST_F(CaptureServicesTest, ACaptureWithoutASetIsReportedAndTheDisplayGoesOn) {
  // Makes the lookup of the capture's set fail. What depends on the set is left out, so nothing is
  // hidden and no product context is applied, and the first step left is the view mode. The call
  // still returns S_OK.
  Object("Root/Set.1/Capture.1")->SetFailing("GetSet");
  KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::InvalidFavoriteContext;
  EXPECT_EQ(
      _pServices->DisplayCapture(Scene().MakePath("Root/Set.1/Capture.1"), 0, nullptr, status),
      S_OK);
  EXPECT_EQ(status, KRVITPSCaptureServices::NoProblem);  // starts at 0
  EXPECT_TRUE(Journal({"SetShow"}).empty());
  EXPECT_EQ(Journal({"CaptureStep"}).front(), "CaptureStep ApplyCaptureViewMode Capture.1,0");
}

TEST_F(CaptureServicesTest, QueuedRequestsDieWithTheServicesUnapplied) {
  // Asks for B to be hidden, but no commit follows. Releasing the services drops the queue without
  // applying it, so B stays at 0 and a caller has to commit before letting go.
  _pServices->AddShowNoShowRequest(Var("Root/Set.1/B"), KRVNoShowAttr, 1);
  _pServices = nullptr;
  EXPECT_EQ(Show("Root/Set.1/B"), 0);
  EXPECT_TRUE(DisplayJournal().empty());
}

TEST_F(CaptureServicesTest, TheStatusPopupShowsTheKeyOfEachProblem) {
  KRVMsgCatalog::SetMessage("KRVTPSCaptureServices", "NoProductContext", "no context");
  KRVMsgCatalog::SetMessage("KRVTPSCaptureServices", "NotLoadedFavoriteContext", "not loaded");
  using S = KRVITPSCaptureServices;
  // Neither "no problem" nor a value without a message opens a box. Both give S_FALSE, and the
  // count of two boxes further down confirms it.
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::NoProblem), S_FALSE);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(static_cast<S::CaptureStatus>(4)), S_FALSE);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::NoProductContext), S_OK);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::NotLoadedFavoriteContext), S_OK);
  const auto& boxes = KRVDlgScreen::BlockedBoxes();
  // Stops the test here if the count is wrong, since the checks below index into the list.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]._Name, "CapturePopup");
  EXPECT_EQ(boxes[0]._Style, 0x4004000u);
  EXPECT_EQ(boxes[0]._Title, "Information");
  EXPECT_EQ(boxes[0]._Text, "no context");
  EXPECT_EQ(boxes[1]._Text, "not loaded");
  // Without an application frame there is nothing to put the box on, so even a real problem comes
  // back as an error and not as S_FALSE.
  KRVApplicationFrame::SetAvailable(false);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::InvalidFavoriteContext), E_UNEXPECTED);
}

TEST_F(CaptureServicesTest, HostQueriesAnswerFromTheirComponentsAndTheWindow) {
  // S_FALSE is chosen because it differs from both S_OK and the E_FAIL expected later, so seeing
  // it again shows that the component's answer is passed through unchanged.
  KRVStandInClashManagement::SetResult(S_FALSE);
  EXPECT_EQ(_pServices->ClashMngt(3), S_FALSE);
  EXPECT_EQ(Journal({"ClashMngt"}), (Strings{"ClashMngt MBX 66 3"}));
  // With the component gone the same call has nobody to ask and has to fail.
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXClashComponent);
  EXPECT_EQ(_pServices->ClashMngt(3), E_FAIL);

  // SetUp makes no window, so there is no viewer to return until MakeWindow has set a current
  // layout.
  EXPECT_EQ(_pServices->IsWindow3DViewer(), nullptr);
  KRVFrmWindow* window = MakeWindow();
  EXPECT_EQ(_pServices->IsWindow3DViewer(), window->GetViewer());

  EXPECT_FALSE(_pServices->LightMode());
  // The flags change after the fixture's services have already answered, so the new mode is
  // checked on services made afterwards.
  KRVStandInMBXPLMServices::SetFlags(true, false);
  EXPECT_TRUE(KRVTestCaptureServices::Create()->LightMode());
}

// Root > (Sub > (Rep.1, Deep), Rep.2, Rep.3); Rep.1 and Rep.2 share a reference.
TEST_F(CaptureServicesTest, ProductOccurrencesAndRepresentationChildrenAreCollected) {
  KRVStandInScene& s = Scene();
  s.AddProduct("", "Top");
  s.AddProduct("Top", "Sub");
  s.AddRepOccurrence("Top/Sub", "Rep.1");
  s.AddProduct("Top/Sub", "Deep");
  s.AddRepOccurrence("Top", "Rep.2");
  s.AddRepOccurrence("Top", "Rep.3");
  s.AddRepOccurrence("Top", "Rep.4");
  s.AddObject("", "Shape", "KRVRepReference", {"KRVIPLMNavRepReference"});
  s.AddObject("", "Other", "KRVRepReference", {"KRVIPLMNavRepReference"});
  // Rep.1 and Rep.2 get Shape and Rep.3 gets Other. Rep.4 is left without a reference, to exercise
  // the report.
  for (const char* rep : {"Top/Sub/Rep.1", "Top/Rep.2"})
    Object(rep)->SetRelated(KRVStandInRole::RepReference, Var("Shape"));
  Object("Top/Rep.3")->SetRelated(KRVStandInRole::RepReference, Var("Other"));

  KRVListValKRVBaseUnknown_var products;
  KRVIPLMNavOccurrence_var top(Var("Top"));
  EXPECT_EQ(_pServices->GetAllPrdOccFromProduct(top, products), S_OK);
  // The starting product is not part of its own result, the representations are left out, and a
  // parent comes before its child: Sub, then Deep.
  EXPECT_EQ(Names(products), (Strings{"Sub", "Deep"}));

  KRVListValKRVBaseUnknown_var reps;
  KRVIPLMNavRepReference_var shape(Var("Shape"));
  // Collects representations directly under the product, other than those of the reference passed.
  // Rep.2 drops out because it has Shape, and Rep.1 because it sits under Sub and has Shape too.
  EXPECT_EQ(_pServices->GetChildrenRepInstFromProduct(top, shape, reps), S_OK);
  EXPECT_EQ(Names(reps), (Strings{"Rep.3"}));  // Rep.4 has no reference: reported
  EXPECT_EQ(Diagnostics(), 1u);

  // An empty product is an error in both searches, not an empty result.
  KRVIPLMNavOccurrence_var none;
  EXPECT_EQ(_pServices->GetAllPrdOccFromProduct(none, products), E_UNEXPECTED);
  EXPECT_EQ(_pServices->GetChildrenRepInstFromProduct(none, shape, reps), E_UNEXPECTED);
}

// --- The window takes the capture's camera, view mode and active view

struct CameraCase {
  // Also becomes the suffix of the test's name, so it has to be unique in the table and made of
  // letters, digits and underscores.
  const char* _Name;
  std::array<double, 12> _Placement;  // of the path's root: linear part by columns, then move
  // What the viewer should have once the placement has been applied to a camera at 0,0,50 that
  // looks along 0,0,-1.
  KRV3DViewpoint::Vector _Origin, _Sight, _Up;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the type. A failure then prints the case's name and not the bytes of the structure.
void PrintTo(const CameraCase& c, std::ostream* os) {
  *os << c._Name;
}

class CaptureCameraTest : public CaptureServicesTest,
                          public ::testing::WithParamInterface<CameraCase> {};

// In the second case the origin is scaled and then moved: 2 times 0,0,50 plus 10,0,0 gives
// 10,0,100. The sight direction is scaled but not moved, to 0,0,-2, and brought back to length
// one. In the third the linear part is zero, so the origin is just the move 5,5,5, and the
// directions have no length to divide by, which is where 1,0,0 comes in.
const CameraCase kCameraCases[] = {
    {._Name = "Identity",
     ._Placement = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
     ._Origin = {0, 0, 50},
     ._Sight = {0, 0, -1},
     ._Up = {0, 1, 0}},
    {._Name = "ScaledAndMovedDirectionsNormalised",
     ._Placement = {2, 0, 0, 0, 2, 0, 0, 0, 2, 10, 0, 0},
     ._Origin = {10, 0, 100},
     ._Sight = {0, 0, -1},
     ._Up = {0, 1, 0}},
    {._Name = "ZeroDirectionsBecomeX",
     ._Placement = {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5},
     ._Origin = {5, 5, 5},
     ._Sight = {1, 0, 0},
     ._Up = {1, 0, 0}},
};

TEST_P(CaptureCameraTest, TheCameraGoesToTheViewerInTheContextOfThePath) {
  const CameraCase& c = GetParam();
  KRVStandInObject* root = Object("Root");
  // Makes the root answer for a position; the twelve values are then stored under "Position.0" to
  // "Position.11", in the order of the table. No other object of the path gets a placement, so the
  // outcome depends on the root alone.
  root->AddFacet("KRVIPLMNavEntityPosition");
  for (int i = 0; i < 12; ++i)
    root->SetValue("Position." + std::to_string(i), c._Placement[static_cast<size_t>(i)]);
  GiveCamera("Root/Set.1/Capture.1", {0, 0, 50}, {0, 0, -1});
  KRVFrmWindow* window = MakeWindow();
  KRV3DViewpoint viewpoint;
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(Scene().MakePath("Root/Set.1/Capture.1"), window,
                                              viewpoint, 1),
            S_OK);
  const KRV3DViewpoint& applied = KRVVar<KRV3DViewer>(window->GetViewer())->GetMain3DViewpoint();
  // Exact comparison works because the values of the table are small whole numbers, which both
  // double and single precision hold without rounding.
  EXPECT_EQ(applied.GetOrigin(), c._Origin);
  EXPECT_EQ(applied.GetSightDirection(), c._Sight);
  EXPECT_EQ(applied.GetUpDirection(), c._Up);
  // The zoom is carried over as stored, even where the placement doubles the distances.
  EXPECT_EQ(applied.GetZoom(), 2.0);
  // The caller's viewpoint follows, in single precision.
  EXPECT_EQ(viewpoint.GetOrigin(), c._Origin);
  EXPECT_EQ(viewpoint.GetSightDirection(), c._Sight);
  EXPECT_EQ(viewpoint.GetZoom(), 2.0);
  EXPECT_EQ(Journal({"InitCaptureCamera"}), (Strings{"InitCaptureCamera MBX 74 path"}));
}

INSTANTIATE_TEST_SUITE_P(Captures, CaptureCameraTest, ::testing::ValuesIn(kCameraCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(CaptureServicesTest, NoWindowOr2DWindowTakesNoCameraAndNoCameraMeansTheActiveView) {
  const KRVPathElement_var path = Scene().MakePath("Root/Set.1/Capture.1");
  GiveCamera("Root/Set.1/Capture.1", {0, 0, 50}, {0, 0, -1});
  // The flat window is given a viewer of the 3D class on purpose, so that the refusal depends on
  // the kind of window and not on the viewer inside it.
  auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.2D"));
  auto sheet = KRVVar<KRV2DLWindow>::Adopt(new KRV2DLWindow("Sheet", viewer, nullptr));
  // A window that takes no camera is not an error: the answer is S_OK and nothing is applied. It
  // differs from the S_FALSE below, where the window is fit but there is nothing to give it.
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(path, nullptr, 1), S_OK);
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(path, sheet.get(), 1), S_OK);
  EXPECT_TRUE(Journal({"ApplyCameraToViewer", "InitCaptureCamera"}).empty());

  // Without a camera and without an active view there is nothing to apply.
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::Camera, nullptr);
  KRVFrmWindow* window = MakeWindow();
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(path, window, 1), S_FALSE);
  // With an active view (here a light view with its area): reframed on its display area, or
  // only turned towards it.
  Scene().AddPart("", "LPart");
  Scene().AddLightSet("LPart", "LSet");
  Scene().AddLightView("LPart/LSet", "LView");
  Scene().AddCapture("LPart/LSet", "LCapture");
  // An area of 100 by 50 from the corner 0,0, so its middle is 50,25, the centre expected in the
  // reframing.
  KRVStandInViewGeometry::SetStoredArea(*Object("LPart/LSet/LView"), {{0, 0}, 100, 50});
  Object("LPart/LSet/LCapture")->SetRelated(KRVStandInRole::ActiveView, Var("LPart/LSet/LView"));
  const KRVPathElement_var light = Scene().MakePath("LPart/LSet/LCapture");
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(light, window, 1), S_OK);
  EXPECT_EQ(Journal({"Reframe"}),
            Strings{"Reframe Viewpoint support=800x600,1,1 centre=50,25,0 radius=37.5"});
  EXPECT_EQ(Journal({"AnimateViewpoint"}).size(), 1u);
  // The journal is not cleared between the two calls, so the counts add up. The reframing stays at
  // 1 because a last argument of 0 skips it, while the animation goes from 1 to 2.
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(light, window, 0), S_OK);
  EXPECT_EQ(Journal({"Reframe"}).size(), 1u);
  EXPECT_EQ(Journal({"AnimateViewpoint"}).size(), 2u);
  // The host may forbid it.
  KRVJournal::Clear();
  KRVEnvironment::Set("KRV_VCUI_LA", "1");
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(light, window, 1), S_FALSE);
  EXPECT_TRUE(Journal({"Reframe", "SetViewpoint", "AnimateViewpoint"}).empty());
  // A null path is an error even with the variable set, where a good path gives S_FALSE.
  EXPECT_EQ(_pServices->ApplyCaptureViewpoint(nullptr, window, 1), E_UNEXPECTED);
}

struct ViewModeCase {
  const char* _Name;
  std::optional<int> _Recorded;  // the capture's view mode; none: not recorded
  // The direction of the transfer: 0 sends the capture's mode to the viewer, 1 writes the viewer's
  // mode into the capture.
  unsigned char _Store;
  bool _StoreAllowed;  // "KRV_MBX_R181_VIEW_MODE" set
  HRESULT _Result;
  int _CaptureMode;           // after
  unsigned int _ViewerMode;   // after, from 0x0F0
  unsigned int _SettingMode;  // the view mode kept in the settings (0: none)
};

void PrintTo(const ViewModeCase& c, std::ostream* os) {
  *os << c._Name;
}

class CaptureViewModeTest : public CaptureServicesTest,
                            public ::testing::WithParamInterface<ViewModeCase> {};

// The viewer starts at 0x0F0 in each case. Applying 0x103 changes the viewer and the settings,
// while storing replaces the capture's 0x1 by 0x0F0 and leaves the settings alone. The failing
// cases keep the viewer as it was, but a capture without a recorded mode comes out with 0
// recorded.
const ViewModeCase kViewModeCases[] = {
    {._Name = "Applied",
     ._Recorded = 0x103,
     ._Store = 0,
     ._StoreAllowed = false,
     ._Result = S_OK,
     ._CaptureMode = 0x103,
     ._ViewerMode = 0x103,
     ._SettingMode = 0x103},
    {._Name = "ZeroIsNotApplied",
     ._Recorded = 0,
     ._Store = 0,
     ._StoreAllowed = false,
     ._Result = E_FAIL,
     ._CaptureMode = 0,
     ._ViewerMode = 0x0F0,
     ._SettingMode = 0},
    {._Name = "NotRecordedIsReset",
     ._Recorded = std::nullopt,
     ._Store = 0,
     ._StoreAllowed = false,
     ._Result = E_FAIL,
     ._CaptureMode = 0,
     ._ViewerMode = 0x0F0,
     ._SettingMode = 0},
    {._Name = "StoredWhenAllowed",
     ._Recorded = 0x1,
     ._Store = 1,
     ._StoreAllowed = true,
     ._Result = S_OK,
     ._CaptureMode = 0x0F0,
     ._ViewerMode = 0x0F0,
     ._SettingMode = 0},
    {._Name = "NotStoredOtherwise",
     ._Recorded = 0x1,
     ._Store = 1,
     ._StoreAllowed = false,
     ._Result = E_FAIL,
     ._CaptureMode = 0x1,
     ._ViewerMode = 0x0F0,
     ._SettingMode = 0},
};

TEST_P(CaptureViewModeTest, TheViewModeIsAppliedOrRecorded) {
  const ViewModeCase& c = GetParam();
  KRVStandInObject* capture = Object("Root/Set.1/Capture.1");
  // Skipped for the unrecorded case, so that the capture starts without a mode; a recorded 0 is a
  // case of its own.
  if (c._Recorded) capture->State<KRVStandInCaptureDisplay>()._ViewMode = *c._Recorded;
  if (c._StoreAllowed) KRVEnvironment::Set("KRV_MBX_R181_VIEW_MODE", "1");
  // The cast needs no check because MakeWindow builds its window around a viewer of this class.
  auto* viewer = static_cast<KRV3DViewer*>(MakeWindow()->GetViewer());
  viewer->SetViewMode(0x0F0, 1);
  KRVIMBXCapture_var mbxCapture(capture);
  EXPECT_EQ(_pServices->ApplyViewMode(mbxCapture, c._Store), c._Result);
  const auto* display = capture->FindState<KRVStandInCaptureDisplay>();
  // -1 stands for "still nothing recorded", which no case expects. The unrecorded case therefore
  // passes only if the service has written the 0 itself.
  EXPECT_EQ(display ? display->_ViewMode.value_or(-1) : -1, c._CaptureMode);
  EXPECT_EQ(viewer->GetViewMode(), c._ViewerMode);
  EXPECT_EQ(KRVStoredViewModeSetting(), c._SettingMode);
  // A mode kept in the settings marks the cases in which one was applied, and these redraw the
  // viewer once. The others must not redraw, even when the capture itself was changed.
  EXPECT_EQ(viewer->DrawCount(), c._SettingMode ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Captures, CaptureViewModeTest, ::testing::ValuesIn(kViewModeCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(CaptureServicesTest, WithoutA3DViewerTheViewModeStaysAndANullCaptureFails) {
  // A usable mode is recorded, so the first failure can come only from the absence of a window.
  // Nothing may reach the settings either.
  Object("Root/Set.1/Capture.1")->State<KRVStandInCaptureDisplay>()._ViewMode = 3;
  EXPECT_EQ(_pServices->ApplyViewMode(KRVIMBXCapture_var(Var("Root/Set.1/Capture.1")), 0), E_FAIL);
  EXPECT_EQ(_pServices->ApplyViewMode(nullptr, 0), E_FAIL);
  EXPECT_TRUE(Journal({"WriteViewModeToSettings"}).empty());
}

struct ActiveViewCase {
  const char* _Name;
  const char* _Active;  // the set's active view before; null for none
  // Ignored when the light view is used, which then takes its place.
  const char* _CaptureView;
  bool _LightView;  // the capture's view is a light view
  int _Setting;     // "CaptureCurrentAndUnsetAtViewActivationSetting"; -1: not written
  HRESULT _Result;
  std::vector<std::string> _Journal;  // activation, refreshes, current capture
  // Four digits, 0 or 1, in the order given. "0110" thus says that the active view changed and
  // that the one before it had not been set up.
  const char* _Flags;                 // option, changed, previous unset, capture view unset
  size_t _Diagnostics;
};

void PrintTo(const ActiveViewCase& c, std::ostream* os) {
  *os << c._Name;
}

class CaptureActiveViewTest : public CaptureServicesTest,
                              public ::testing::WithParamInterface<ActiveViewCase> {};

// With View.1 already active the answer is S_FALSE and nothing is activated, but the capture still
// becomes the current one. When View.2 was active, the old view is brought up to date before the
// new one. A setting of 0 leaves out SetCurrentCapture; a setting not written counts as on and
// adds one report. The light case has the updates but no refreshes.
const ActiveViewCase kActiveViewCases[] = {
    {._Name = "NoneActive",
     ._Active = nullptr,
     ._CaptureView = "View.1",
     ._LightView = false,
     ._Setting = 1,
     ._Result = S_OK,
     ._Journal = {"ActivateView Set.1 View.1,false", "Update View.1 false",
                  "CaptureStep SetCurrentCapture Capture.1"},
     ._Flags = "0100",
     ._Diagnostics = 0},
    {._Name = "AlreadyActive",
     ._Active = "View.1",
     ._CaptureView = "View.1",
     ._LightView = false,
     ._Setting = 1,
     ._Result = S_FALSE,
     ._Journal = {"CaptureStep SetCurrentCapture Capture.1"},
     ._Flags = "0000",
     ._Diagnostics = 0},
    {._Name = "AnotherActive",
     ._Active = "View.2",
     ._CaptureView = "View.1",
     ._LightView = false,
     ._Setting = 0,
     ._Result = S_OK,
     ._Journal = {"ActivateView Set.1 View.1,false", "Refresh View.2", "Update View.2 false",
                  "Refresh View.1", "Update View.1 false"},
     ._Flags = "0110",
     ._Diagnostics = 0},
    {._Name = "AnotherActiveForALightView",
     ._Active = "View.2",
     ._CaptureView = "View.1",
     ._LightView = true,
     ._Setting = -1,
     ._Result = S_OK,
     ._Journal = {"ActivateView Set.1 View.1,false", "Update View.2 false", "Update View.1 false",
                  "CaptureStep SetCurrentCapture Capture.1"},
     ._Flags = "0110",
     ._Diagnostics = 1},
};

TEST_P(CaptureActiveViewTest, TheCapturesViewBecomesTheActiveViewOfItsSet) {
  const ActiveViewCase& c = GetParam();
  KRVStandInScene& s = Scene();
  if (c._LightView) {
    s.AddObject("Root/Set.1", "Light", "KRVTPSLightView",
                {"KRVIMBXView", "KRVITPSVisuUpdate", "KRVIBuildPath"});
    // The active view belongs to a set, and this relation is how the light view leads to it;
    // without it there would be no set to activate the view in.
    Object("Root/Set.1/Light")->SetRelated(KRVStandInRole::Set, Var("Root/Set.1"));
  }
  const std::string view = std::string("Root/Set.1/") + (c._LightView ? "Light" : c._CaptureView);
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::ActiveView, Var(view));
  if (c._Active)
    Object("Root/Set.1")
        ->SetRelated(KRVStandInRole::ActiveView, Var(std::string("Root/Set.1/") + c._Active));
  // Accounts for the third digit of the flags in the two cases that start from View.2. View.1 and
  // the light view are left as made, so the fourth digit stays 0.
  Object("Root/Set.1/View.2")->SetValue("State", 0);  // never set up
  if (c._Setting >= 0)
    KRVSettingRepository::Create("KRVTPSEditor")
        .WriteSetting("CaptureCurrentAndUnsetAtViewActivationSetting", c._Setting);
  // The relations and settings above are preparation, so the journal starts empty for the call
  // under test.
  KRVJournal::Clear();

  EXPECT_EQ(_pServices->ManageActiveView(KRVIMBXCapture_var(Var("Root/Set.1/Capture.1"))),
            c._Result);
  Strings expected = c._Journal;
  // The table is written for View.1, and for the light case its name is exchanged in the expected
  // lines. The 6 is the length of "View.1"; a line names it at most once, and lines about View.2
  // do not match.
  if (c._LightView)
    for (std::string& line : expected)
      if (auto at = line.find("View.1"); at != std::string::npos) line.replace(at, 6, "Light");
  EXPECT_EQ(Journal({"ActivateView", "Refresh", "Update", "CaptureStep"}), expected);
  EXPECT_EQ(_pServices->ViewFlags(), c._Flags);
  EXPECT_EQ(Diagnostics(), c._Diagnostics);  // a setting that cannot be read
}

INSTANTIATE_TEST_SUITE_P(Captures, CaptureActiveViewTest, ::testing::ValuesIn(kActiveViewCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(CaptureServicesTest, AnActiveViewIsManagedOnlyWhenTheCaptureRecordsOne) {
  KRVIMBXCapture_var capture(Var("Root/Set.1/Capture.1"));
  // Turns the first digit of the flags to 1, and it stays so in the second call. The capture
  // records no active view yet, which is a success with nothing to do.
  KRVStandInEditorUISettingCtrl::SetOption(true);
  EXPECT_EQ(_pServices->ManageActiveView(capture), S_OK);
  EXPECT_EQ(_pServices->ViewFlags(), "1000");
  EXPECT_TRUE(Journal({"ActivateView", "CaptureStep"}).empty());
  // A view that reaches no set: E_FAIL, and its own state is still read.
  Scene().AddObject("Root", "Stray", "KRVTPSView", {"KRVIMBXView"});
  Object("Root/Stray")->SetValue("State", 0);
  // Stray has no relation to a set, so the activation fails and the "changed" digit stays 0. Its
  // State of 0 is what turns the last digit to 1.
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::ActiveView, Var("Root/Stray"));
  EXPECT_EQ(_pServices->ManageActiveView(capture), E_FAIL);
  EXPECT_EQ(_pServices->ViewFlags(), "1001");
  EXPECT_EQ(_pServices->ManageActiveView(nullptr), E_FAIL);
}

TEST_F(CaptureServicesTest, TheViewsOfTheCapturesSetAreRefreshed) {
  KRVIMBXCapture_var capture(Var("Root/Set.1/Capture.1"));
  EXPECT_EQ(_pServices->UpdateVisuOfRelatedViews(capture), S_OK);
  EXPECT_EQ(Journal({"Refresh"}), (Strings{"Refresh View.1", "Refresh View.2"}));
  // A set without views gives E_FAIL, the same answer as a null capture, so a caller cannot tell
  // the two apart.
  Scene().AddSet("Root", "Empty");
  Scene().AddCapture("Root/Empty", "Lone");
  EXPECT_EQ(_pServices->UpdateVisuOfRelatedViews(KRVIMBXCapture_var(Var("Root/Empty/Lone"))),
            E_FAIL);
  EXPECT_EQ(_pServices->UpdateVisuOfRelatedViews(nullptr), E_FAIL);
}

TEST_F(CaptureServicesTest, TheCapturesClippingReplacesTheWindowsWhenItsSetIsOnThePath) {
  KRVStandInObject* capture = Object("Root/Set.1/Capture.1");
  const KRVPathElement_var path = Scene().MakePath("Root/Set.1/Capture.1");
  KRVFrmWindow* window = MakeWindow();
  // The library's own factory for captures: an inactive clipping gives none, and the window's
  // filter and clipping stay.
  EXPECT_EQ(_pServices->ManageClippingPlane(path, window), S_OK);
  // In the journal a dash stands for "none": first the filter, then the clipping. The call is made
  // even with nothing to apply.
  EXPECT_EQ(Journal({"ApplyFilterAndClipping"}),
            (Strings{"ApplyFilterAndClipping Window.1 -,-,KRVTPSCapture,1"}));
  EXPECT_EQ(window->GetAppliedClipping(), nullptr);
  KRVJournal::Clear();
  capture->AddFacet("KRVIDriClippingFactory");
  EXPECT_EQ(_pServices->ManageClippingPlane(path, window), S_OK);
  // The old filter and clipping are removed before the new ones are applied, and the factory is
  // asked before either, so the new clipping exists by the time the old one goes.
  EXPECT_EQ(Journal({"CreateClipping", "RemoveFilterAndClipping", "ApplyFilterAndClipping"}),
            (Strings{"CreateClipping Capture.1 1", "RemoveFilterAndClipping Window.1 0",
                     "ApplyFilterAndClipping Window.1 -,TestClipping,KRVTPSCapture,1"}));
  ASSERT_NE(window->GetAppliedClipping(), nullptr);
  EXPECT_STREQ(window->GetAppliedClipping()->IsA(), "TestClipping");

  // A path that does not run through the capture's set, no window, a 2D window, no path.
  KRVJournal::Clear();
  // This path holds the capture alone, without its set, and so is refused although the capture
  // itself is a good one.
  auto elsewhere = KRVPathElement_var::Adopt(new KRVPathElement({Var("Root/Set.1/Capture.1")}));
  EXPECT_EQ(_pServices->ManageClippingPlane(elsewhere, window), E_INVALIDARG);
  EXPECT_EQ(_pServices->ManageClippingPlane(path, nullptr), E_INVALIDARG);
  auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.2D"));
  auto sheet = KRVVar<KRV2DLWindow>::Adopt(new KRV2DLWindow("Sheet", viewer, nullptr));
  EXPECT_EQ(_pServices->ManageClippingPlane(path, sheet.get()), E_INVALIDARG);
  EXPECT_EQ(_pServices->ManageClippingPlane(nullptr, window), E_INVALIDARG);
  EXPECT_TRUE(
      Journal({"CreateClipping", "RemoveFilterAndClipping", "ApplyFilterAndClipping"}).empty());
  // The refused calls return before they touch the window, so the clipping applied earlier is
  // still there.
  EXPECT_STREQ(window->GetAppliedClipping()->IsA(), "TestClipping");  // kept
}

// --- The review module's clipping of a capture: the clipping of its active view

class CaptureClippingFactoryTest : public CaptureServicesTest {
 protected:
  void SetUp() override {
    CaptureServicesTest::SetUp();
    // An active clipping and an active view are the two things a clipping is made from here. The
    // tests take them away one at a time.
    Object("Root/Set.1/Capture.1")->State<KRVStandInCaptureDisplay>()._Clipping = true;
    Object("Root/Set.1/Capture.1")
        ->SetRelated(KRVStandInRole::ActiveView, Var("Root/Set.1/View.1"));
  }
  // The library's factory of the capture (the capture has no factory facet of its own).
  HRESULT Create(unsigned char withSection, KRVIDriClipping_var& clipping) {
    KRVIDriClippingFactory_var factory(Var("Root/Set.1/Capture.1"));
    // ASSERT_TRUE cannot be used in a function that returns a value, so the check is recorded here
    // and the null pointer is then caught by hand.
    EXPECT_TRUE(factory);
    if (!factory) return E_FAIL;
    // Null beforehand, so that a factory that fails without writing its output leaves an empty
    // clipping and not a stray pointer.
    KRVIDriClipping* raw = nullptr;
    HRESULT hr =
        factory->CreateClipping(Scene().MakePath("Root/Set.1/Capture.1"), withSection, &raw);
    // The factory hands over a reference that belongs to the caller. Adopting takes it over
    // without adding another, and it also replaces whatever an earlier call left in the variable.
    clipping = KRVIDriClipping_var::Adopt(raw);
    return hr;
  }
};

TEST_F(CaptureClippingFactoryTest, TheActiveViewsFactoryClipsFoundThroughTheViewMapping) {
  // The view maps to the owner of its clipping, whose factory makes it.
  Scene().AddObject("Root", "Owner", "KRVThing", {"KRVIDriClippingFactory"});
  // View.1 has no factory of its own at this point, so the clipping can come only from the owner
  // it maps to.
  Object("Root/Set.1/View.1")->SetRelated(KRVStandInRole::MappedView, Var("Root/Owner"));
  KRVIDriClipping_var clipping;
  EXPECT_EQ(Create(1, clipping), S_OK);
  ASSERT_TRUE(clipping);
  EXPECT_EQ(Journal({"CreateClipping"}), (Strings{"CreateClipping Owner 1"}));
  // A view that maps to nothing clips itself.
  KRVJournal::Clear();
  Object("Root/Set.1/View.1")->SetRelated(KRVStandInRole::MappedView, nullptr);
  // With the mapping gone the view stands for itself, and now needs the factory it did without
  // before. The section flag 0 reaches that factory unchanged.
  Object("Root/Set.1/View.1")->AddFacet("KRVIDriClippingFactory");
  EXPECT_EQ(Create(0, clipping), S_OK);
  EXPECT_EQ(Journal({"CreateClipping"}), (Strings{"CreateClipping View.1 0"}));
  // An extraction view clips itself without asking the mapping.
  KRVJournal::Clear();
  Scene().AddExtractionView("Root/Set.1", "Cut", {});
  Object("Root/Set.1/Cut")->AddFacet("KRVIDriClippingFactory");
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::ActiveView, Var("Root/Set.1/Cut"));
  EXPECT_EQ(Create(1, clipping), S_OK);
  // Component creation is listed as well, so that a mapping component started for this view would
  // appear as an extra entry.
  EXPECT_EQ(Journal({"CreateClipping", "InstantiateComponent"}), (Strings{"CreateClipping Cut 1"}));
}

TEST_F(CaptureClippingFactoryTest, NoClippingWithoutAnActiveClippingOrViewAndNoFactoryIsAnError) {
  KRVIDriClipping_var clipping;
  // The view has no factory: reported.
  EXPECT_EQ(Create(1, clipping), E_UNEXPECTED);
  EXPECT_EQ(Diagnostics(), 1u);
  // Without the component that maps a view to its owner the answer is the same error, not a
  // success with no clipping.
  Scene().RemoveComponent(KRVComponentFamily::TPS, KRVTPSViewClippingOwnerComponent);
  EXPECT_EQ(Create(1, clipping), E_UNEXPECTED);
  // Inactive clipping with a section asked, or no active view: S_OK and none.
  Object("Root/Set.1/Capture.1")->State<KRVStandInCaptureDisplay>()._Clipping = false;
  EXPECT_EQ(Create(1, clipping), S_OK);
  EXPECT_FALSE(clipping);
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::ActiveView, nullptr);
  // The section flag is 0 this time, so the inactive clipping is not what stops it; the lack of an
  // active view is.
  EXPECT_EQ(Create(0, clipping), S_OK);
  EXPECT_FALSE(clipping);
  KRVIDriClippingFactory_var factory(Var("Root/Set.1/Capture.1"));
  // A call without a path and without a place for the result is refused, where the two cases
  // before it count as success.
  EXPECT_EQ(factory->CreateClipping(nullptr, 0, nullptr), E_UNEXPECTED);
}

// The whole display of a light capture in a window: its light view becomes the active view,
// and the window is sectioned through that view's plane by the review module's clipping.
TEST_F(CaptureServicesTest, ALightCaptureSectionsTheWindowThroughItsActiveView) {
  KRVStandInScene& s = Scene();
  s.AddPart("", "LPart");
  s.AddLightSet("LPart", "LSet");
  s.AddLightView("LPart/LSet", "LView");
  s.AddCapture("LPart/LSet", "LCapture");
  // A plane through 0,0,7 spanned by the x and y axes. The height 7 is there to be recognised in
  // the clipping at the end.
  KRVStandInViewGeometry::SetPlane(
      *Object("LPart/LSet/LView"),
      KRVMathPlane(KRVMathPoint(0, 0, 7), KRVMathVector(1, 0, 0), KRVMathVector(0, 1, 0)));
  KRVStandInViewGeometry::SetStoredArea(*Object("LPart/LSet/LView"), {{0, 0}, 100, 50});
  Object("LPart/LSet/LCapture")->SetRelated(KRVStandInRole::ActiveView, Var("LPart/LSet/LView"));
  Object("LPart/LSet/LCapture")->State<KRVStandInCaptureDisplay>()._Clipping = true;
  KRVSettingRepository& settings = KRVSettingRepository::Create("KRVTPSEditor");
  // The three settings are written as 0 and not left out: a setting that cannot be read is
  // reported, and this test ends by expecting no reports. It also keeps the steps they govern out
  // of the run.
  settings.WriteSetting("CaptureCurrentAndUnsetAtViewActivationSetting", 0);
  settings.WriteSetting("KRVTPSMirrorAnnotSet", 0);
  settings.WriteSetting("DisplayTrackHistoryTreeSetting", 0);
  KRVFrmWindow* window = MakeWindow();

  EXPECT_EQ(Display("LPart/LSet/LCapture", window), S_OK);
  EXPECT_EQ(Journal({"ActivateView"}), (Strings{"ActivateView LSet LView,false"}));
  EXPECT_EQ(Journal({"Reframe"}).size(), 1u);  // no camera: framed on the view's area
  // Gives null both when no clipping was applied and when it is of another class, so the check
  // that follows covers the two and protects the calls below.
  auto* clipping = dynamic_cast<KRVDbrClipping*>(window->GetAppliedClipping());
  ASSERT_NE(clipping, nullptr);
  // The height of the view's plane has come through the active view and its clipping to the
  // window. The clipping's path starts at the part that heads the displayed path.
  EXPECT_DOUBLE_EQ(clipping->GetPlane().GetOrigin().GetZ(), 7);
  EXPECT_EQ(KRVStandInScene::NameOf(clipping->GetRootPath()->GetTop()), "LPart");
  EXPECT_EQ(Diagnostics(), 0u);
}

}  // namespace
