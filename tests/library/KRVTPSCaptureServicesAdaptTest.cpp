#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVApplicationFrame.h"
#include "KRVDisplaySceneTest.h"
#include "KRVDlgScreen.h"
#include "KRVEnvironment.h"
#include "KRVFrmLayout.h"
#include "KRVIDfuAnnotationSketch.h"
#include "KRVMsgCatalog.h"
#include "KRVSettingRepository.h"
#include "KRVStandInClashManagement.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInRoles.h"
#include "KRVTPSCheckProject.h"
#include "KRVTestCaptureServices.h"

namespace {

// An annotation sketch that journals what it is told ("SketchShow", name, 0 or 1).
class TestSketch final : public KRVIDfuAnnotationSketch {
 public:
  static KRVIDfuAnnotationSketch_var Create(std::string name) {
    return KRVIDfuAnnotationSketch_var::Adopt(new TestSketch(std::move(name)));
  }
  HRESULT GetView(KRVBaseUnknown** view) override {
    *view = nullptr;
    return S_FALSE;
  }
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

// A set holding annotations A, B and C, a geometry, two views and a sub-capture; the capture
// Capture.1 shows A, View.1 and Sub. A and C start hidden.
class CaptureServicesTest : public KRVDisplaySceneTest {
 protected:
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
    s.AddObject("Root", "Loose", "KRVThing", {"KRVIVisProperties", "KRVIModelEvents"});
    Object("Root/Set.1/A")->SetShowAttr(1);
    Object("Root/Set.1/C")->SetShowAttr(1);
    _pServices = KRVTestCaptureServices::Create();
    KRVJournal::Clear();
  }
  void TearDown() override {
    _pServices = nullptr;
    KRVFrmLayout::SetCurrentLayout(nullptr);
    KRVDisplaySceneTest::TearDown();
  }

  KRVFrmWindow* MakeWindow() {
    auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", viewer, nullptr));
    auto layout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
    layout->AddWindow(window);
    KRVFrmLayout::SetCurrentLayout(layout);
    return window.get();
  }
  HRESULT Display(const char* path, KRVFrmWindow* window, int option = 0) {
    KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::NoProblem;
    return _pServices->DisplayCapture(Scene().MakePath(path), option, window, status);
  }
  int Show(const char* path) { return Object(path)->ShowAttr(); }
  // The display's steps, and the capture's refresh (not the set's, from enabling it).
  static Strings Steps() {
    Strings steps = Journal({"CaptureStep", "RefreshTrackHistory", "Update"});
    std::erase(steps, "Update Set.1 true");
    return steps;
  }

  KRVVar<KRVTestCaptureServices> _pServices;
};

TEST_F(CaptureServicesTest, TheSetIsHiddenAndTheCaptureShownWithOneEventPerChange) {
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  for (const char* shown : {"Root/Set.1/A", "Root/Set.1/View.1", "Root/Set.1/Sub"})
    EXPECT_EQ(Show(shown), 0) << shown;
  for (const char* hidden : {"Root/Set.1/B", "Root/Set.1/C", "Root/Set.1/Plane",
                             "Root/Set.1/View.2", "Root/Set.1/Capture.1"})
    EXPECT_EQ(Show(hidden), 1) << hidden;
  // One write and one event for each object whose attribute changed, none for C.
  Strings events = Journal({"ModelEvent"});
  std::sort(events.begin(), events.end());
  EXPECT_EQ(events, (Strings{"ModelEvent A ModifyShowAttribut,0,1,0",
                             "ModelEvent B ModifyShowAttribut,1,1,0",
                             "ModelEvent Capture.1 ModifyShowAttribut,1,1,0",
                             "ModelEvent Plane ModifyShowAttribut,1,1,0",
                             "ModelEvent View.2 ModifyShowAttribut,1,1,0"}));
  EXPECT_EQ(Journal({"SetShow"}).size(), events.size());
}

TEST_F(CaptureServicesTest, TheStepsRunInOrderAndWithoutAWindowNoCameraOrMirrorIsApplied) {
  KRVSettingRepository& settings = KRVSettingRepository::Create("KRVTPSEditor");
  settings.WriteSetting("KRVTPSMirrorAnnotSet", 1);
  settings.WriteSetting("DisplayTrackHistoryTreeSetting", 1);
  EXPECT_EQ(Display("Root/Set.1/Capture.1", MakeWindow()), S_OK);
  EXPECT_EQ(Steps(), (Strings{"CaptureStep ApplyCaptureProductContext",
                              "CaptureStep ApplyCaptureViewpoint Window.1,1",
                              "CaptureStep ManageActiveView Capture.1",
                              "CaptureStep MirrorAnnotationSet Capture.1",
                              "CaptureStep ApplyCaptureViewMode Capture.1,0",
                              "CaptureStep ManageClippingPlane Window.1",
                              "CaptureStep UpdateVisuOfRelatedViews Capture.1",
                              "RefreshTrackHistory MBX 0 Capture.1", "Update Capture.1 false"}));
  KRVJournal::Clear();
  settings.WriteSetting("DisplayTrackHistoryTreeSetting", 0);
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  EXPECT_EQ(
      Steps(),
      (Strings{"CaptureStep ApplyCaptureProductContext", "CaptureStep ManageActiveView Capture.1",
               "CaptureStep ApplyCaptureViewMode Capture.1,0", "CaptureStep ManageClippingPlane -",
               "CaptureStep UpdateVisuOfRelatedViews Capture.1", "Update Capture.1 false"}));
}

TEST_F(CaptureServicesTest, APathWhoseLeafIsNoCaptureChangesNothing) {
  EXPECT_EQ(Display("Root/Set.1/A", nullptr), E_UNEXPECTED);
  EXPECT_EQ(_pServices->DisplayCapture(static_cast<KRVPathElement*>(nullptr), 0, nullptr),
            E_UNEXPECTED);
  EXPECT_EQ(_pServices->DisplayCapture(static_cast<KRVIMBXCapture*>(nullptr), nullptr, 0, 0),
            E_UNEXPECTED);
  EXPECT_TRUE(DisplayJournal().empty());
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(Diagnostics(), 3u);
}

TEST_F(CaptureServicesTest, TheLastRequestForAnObjectWinsAndIsCommittedOnce) {
  KRVBaseUnknown_var loose = Var("Root/Loose");
  Object("Root/Loose")->SetShowAttr(1);
  _pServices->PutFeatureInAShowMode(loose, KRVNoShow, 0);
  _pServices->PutFeatureInAShowMode(loose, KRVShow, 0);
  EXPECT_TRUE(DisplayJournal().empty());  // queued, not applied
  EXPECT_EQ(_pServices->CommitModification(), S_OK);
  EXPECT_EQ(Journal({"SetShow", "ModelEvent"}),
            (Strings{"SetShow Loose 0;7,0,0,0", "ModelEvent Loose ModifyShowAttribut,0,1,0"}));
  // The table is empty after a commit; a request that changes nothing writes nothing.
  KRVJournal::Clear();
  _pServices->CommitModification();
  _pServices->AddShowNoShowRequest(loose, KRVShowAttr, 1);
  _pServices->CommitModification();
  EXPECT_TRUE(Journal({"SetShow", "ModelEvent"}).empty());
}

TEST_F(CaptureServicesTest, ACommitDuringTheFilterWaitsForTheFiltersOwn) {
  _pServices->_pContextObject = Var("Root/Loose");
  _pServices->_CommitInContext = true;
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  EXPECT_EQ(Show("Root/Loose"), 1);
  EXPECT_EQ(Show("Root/Set.1/B"), 1);
  // The product-context request carries its flag 0 to the event.
  EXPECT_EQ(Journal({"ModelEvent"}).front(), "ModelEvent Loose ModifyShowAttribut,1,0,0");
}

TEST_F(CaptureServicesTest, AnOptionKeepsTheSetsAnnotationsAndShowsTheCapturesOtherContent) {
  Object("Root/Set.1/View.1")->SetShowAttr(1);
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr, 1), S_OK);
  EXPECT_EQ(Show("Root/Set.1/A"), 1);  // annotations keep their display
  EXPECT_EQ(Show("Root/Set.1/B"), 0);
  EXPECT_EQ(Show("Root/Set.1/Capture.1"), 0);
  EXPECT_EQ(Show("Root/Set.1/View.1"), 0);
  EXPECT_EQ(Show("Root/Set.1/View.2"), 1);  // views are hidden whatever the option
}

TEST_F(CaptureServicesTest, TheProjectSwitchTellsTheFeaturesAtOnce) {
  KRVTPSProjectSwitches::Set("TPC_Dev_ShowNoShow", true);
  EXPECT_EQ(Display("Root/Set.1/Capture.1", nullptr), S_OK);
  EXPECT_TRUE(Journal({"SetShow", "ModelEvent"}).empty());
  const Strings direct = Journal({"ShowNoShow"});
  EXPECT_NE(std::find(direct.begin(), direct.end(), "ShowNoShow B 1"), direct.end());
  EXPECT_EQ(direct.back(), "ShowNoShow Sub 0");
}

TEST_F(CaptureServicesTest, AnnotationSketchesFollowTheirViewAndCaptureOnlyWhenEnabled) {
  KRVIDfuAnnotationSketch_var ofView = TestSketch::Create("ViewSketch");
  KRVIDfuAnnotationSketch_var ofCapture = TestSketch::Create("CaptureSketch");
  Object("Root/Set.1/View.2")->SetRelated(KRVStandInRole::Sketch, ofView.get());
  Object("Root/Set.1/Capture.1")->Append(KRVStandInRole::Sketches, ofCapture.get());
  Object("Root/Set.1/Capture.1")->Append(KRVStandInRole::Sketches, Var("Root/Set.1/B"));
  Display("Root/Set.1/Capture.1", nullptr);
  EXPECT_TRUE(Journal({"SketchShow"}).empty());
  EXPECT_EQ(Diagnostics(), 0u);

  KRVEnvironment::Set("KRV_AS_LA", "1");
  Display("Root/Set.1/Capture.1", nullptr);
  EXPECT_EQ(Journal({"SketchShow"}),
            (Strings{"SketchShow ViewSketch 0", "SketchShow CaptureSketch 1"}));
  EXPECT_EQ(Diagnostics(), 1u);  // B is no sketch
}

TEST_F(CaptureServicesTest, TheDocumentsDMUControllerBracketsTheChanges) {
  Scene().AddObject("Root", "Document", "KRVDocument", {"KRVIDMUController"});
  Object("Root/Set.1/Capture.1")->AddFacet("KRVILinkableObject");
  Object("Root/Set.1/Capture.1")->SetRelated(KRVStandInRole::Document, Var("Root/Document"));
  Display("Root/Set.1/Capture.1", nullptr);
  const Strings journal = Journal({"DMUOpen", "DMUClose", "SetShow", "SetDisplayEnabled"});
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal.front(), "DMUOpen Document");
  EXPECT_EQ(journal.back(), "DMUClose Document");
}

TEST_F(CaptureServicesTest, TheEditorFormDisplaysTheCapturesFullPath) {
  Scene().SetUIActivePath("Root");
  KRVIMBXCapture_var capture(Var("Root/Set.1/Capture.1"));
  KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::NotLoadedFavoriteContext;
  EXPECT_EQ(_pServices->DisplayCapture(capture, nullptr, 0, status, 0), S_OK);
  EXPECT_EQ(_pServices->_ContextPath, "Root/Set.1/Capture.1");
  EXPECT_EQ(status, KRVITPSCaptureServices::NoProblem);
  EXPECT_EQ(Show("Root/Set.1/B"), 1);
}

TEST_F(CaptureServicesTest, ACaptureWithoutASetIsReportedAndTheDisplayGoesOn) {
  Object("Root/Set.1/Capture.1")->SetFailing("GetSet");
  KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::InvalidFavoriteContext;
  EXPECT_EQ(
      _pServices->DisplayCapture(Scene().MakePath("Root/Set.1/Capture.1"), 0, nullptr, status),
      S_OK);
  EXPECT_EQ(status, KRVITPSCaptureServices::NoProblem);  // starts at 0
  EXPECT_TRUE(Journal({"SetShow"}).empty());
  EXPECT_EQ(Journal({"CaptureStep"}).front(), "CaptureStep ManageActiveView Capture.1");
}

TEST_F(CaptureServicesTest, QueuedRequestsDieWithTheServicesUnapplied) {
  _pServices->AddShowNoShowRequest(Var("Root/Set.1/B"), KRVNoShowAttr, 1);
  _pServices = nullptr;
  EXPECT_EQ(Show("Root/Set.1/B"), 0);
  EXPECT_TRUE(DisplayJournal().empty());
}

TEST_F(CaptureServicesTest, TheStatusPopupShowsTheKeyOfEachProblem) {
  KRVMsgCatalog::SetMessage("KRVTPSCaptureServices", "NoProductContext", "no context");
  KRVMsgCatalog::SetMessage("KRVTPSCaptureServices", "NotLoadedFavoriteContext", "not loaded");
  using S = KRVITPSCaptureServices;
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::NoProblem), S_FALSE);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(static_cast<S::CaptureStatus>(4)), S_FALSE);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::NoProductContext), S_OK);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::NotLoadedFavoriteContext), S_OK);
  const auto& boxes = KRVDlgScreen::BlockedBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]._Name, "CapturePopup");
  EXPECT_EQ(boxes[0]._Style, 0x4004000u);
  EXPECT_EQ(boxes[0]._Title, "Information");
  EXPECT_EQ(boxes[0]._Text, "no context");
  EXPECT_EQ(boxes[1]._Text, "not loaded");
  KRVApplicationFrame::SetAvailable(false);
  EXPECT_EQ(_pServices->SendCaptureStatusInfoTip(S::InvalidFavoriteContext), E_UNEXPECTED);
}

TEST_F(CaptureServicesTest, HostQueriesAnswerFromTheirComponentsAndTheWindow) {
  KRVStandInClashManagement::SetResult(S_FALSE);
  EXPECT_EQ(_pServices->ClashMngt(3), S_FALSE);
  EXPECT_EQ(Journal({"ClashMngt"}), (Strings{"ClashMngt MBX 66 3"}));
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXClashComponent);
  EXPECT_EQ(_pServices->ClashMngt(3), E_FAIL);

  EXPECT_EQ(_pServices->IsWindow3DViewer(), nullptr);
  KRVFrmWindow* window = MakeWindow();
  EXPECT_EQ(_pServices->IsWindow3DViewer(), window->GetViewer());

  EXPECT_FALSE(_pServices->LightMode());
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
  for (const char* rep : {"Top/Sub/Rep.1", "Top/Rep.2"})
    Object(rep)->SetRelated(KRVStandInRole::RepReference, Var("Shape"));
  Object("Top/Rep.3")->SetRelated(KRVStandInRole::RepReference, Var("Other"));

  KRVListValKRVBaseUnknown_var products;
  KRVIPLMNavOccurrence_var top(Var("Top"));
  EXPECT_EQ(_pServices->GetAllPrdOccFromProduct(top, products), S_OK);
  EXPECT_EQ(Names(products), (Strings{"Sub", "Deep"}));

  KRVListValKRVBaseUnknown_var reps;
  KRVIPLMNavRepReference_var shape(Var("Shape"));
  EXPECT_EQ(_pServices->GetChildrenRepInstFromProduct(top, shape, reps), S_OK);
  EXPECT_EQ(Names(reps), (Strings{"Rep.3"}));  // Rep.4 has no reference: reported
  EXPECT_EQ(Diagnostics(), 1u);

  KRVIPLMNavOccurrence_var none;
  EXPECT_EQ(_pServices->GetAllPrdOccFromProduct(none, products), E_UNEXPECTED);
  EXPECT_EQ(_pServices->GetChildrenRepInstFromProduct(none, shape, reps), E_UNEXPECTED);
}

}  // namespace
