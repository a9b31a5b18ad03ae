/*
 * Checks how the views manager gathers the cameras recorded in the sets' captures and moves the
 * window to one of them when the filter chain asks for it. The sets come from the update manager,
 * which therefore has to exist first; without it the camera list is empty. A filter change sent on
 * the layout applies the camera named by the last view filter, and a product change reaches the
 * views manager through the update manager. Camera moves are read from the journal and from the
 * viewer's viewpoint.
 */
#include "KRVTPSViewsManager.h"

#include "KRV3DViewer.h"
#include "KRVCommandDictionary.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrm3DCamera.h"
#include "KRVFrmLayout.h"
#include "KRVIModelEvents.h"
#include "KRVModify.h"
#include "KRVNotificationDispatcher.h"
#include "KRVStandInRoles.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVTPSUpdateManager.h"

namespace {

// Set.1 records two cameras, "Top" (Capture.1: Flatness.1, View.1) and "Front" (Capture.2:
// Text.1); Set.2 records "Side" (Capture.3: Flatness.1). The layout's window has a 3D viewer.
class ViewsManagerTest : public KRVDisplaySceneTest {
 protected:
  // The three captures are added in the order "Top", "Front", "Side", which fixes their places 0,
  // 1 and 2 in _Cameras and their focus distances 1.0, 2.0 and 3.0.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddPart("", "Part");
    Object("Part")->AddFacet("KRVIModelEvents");
    s.SetUIActivePath("Part");
    s.AddSet("Part", "Set.1");
    s.AddTolerance("Part/Set.1", "Flatness.1", 0.5);
    s.AddAnnotation("Part/Set.1", "Text.1");
    s.AddView("Part/Set.1", "View.1");
    AddCameraCapture("Part/Set.1", "Capture.1", "Top",
                     {"Part/Set.1/Flatness.1", "Part/Set.1/View.1"});
    AddCameraCapture("Part/Set.1", "Capture.2", "Front", {"Part/Set.1/Text.1"});
    s.AddSet("Part", "Set.2");
    AddCameraCapture("Part/Set.2", "Capture.3", "Side", {"Part/Set.1/Flatness.1"});

    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Main"));
    _pWindow =
        KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window", _pViewer.get(), Scene().Editor()));
    _pLayout->AddWindow(_pWindow.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  }
  // The views manager goes before the update manager it gets its sets from, and both go before the
  // layout that carries their subscriptions.
  void TearDown() override {
    KRVTPSViewsManager::DeleteViewsManager();
    KRVTPSUpdateManager::RemoveUpdateManager();
    KRVTPSFilter::DeleteAllFilters();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pWindow = nullptr;
    _pViewer = nullptr;
    _pLayout = nullptr;
    _Cameras.clear();
    KRVDisplaySceneTest::TearDown();
  }

  void AddCameraCapture(const char* set, const char* name, const char* camera,
                        const KRVStandInScene::Paths& elements) {
    KRVStandInObject* capture = Scene().AddCapture(set, name, elements);
    auto object = KRVFrm3DCamera_var::Adopt(new KRVFrm3DCamera(camera));
    KRV3DViewpoint viewpoint;
    // The size is read before the camera is added, so numbering starts at 1.0. The distinct
    // distances let a test tell from the viewpoint alone which camera was applied.
    viewpoint.SetFocusDistance(static_cast<double>(_Cameras.size() + 1));
    object->SetViewpoint(viewpoint);
    capture->SetRelated(KRVStandInRole::Camera, object.get());
    _Cameras.push_back(object);
  }
  // The order matters: the cameras are listed from the update manager's sets, so the views manager
  // is created second.
  KRVTPSViewsManager* Create() {
    KRVTPSUpdateManager::CreateUpdateManager();
    KRVTPSViewsManager::CreateViewsManager();
    return KRVTPSViewsManager::GetViewsManager();
  }
  static void AddViewFilter(const char* detail) {
    if (!KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
      KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
    // The detail of a view filter is the name of the camera to go to. Repeated calls lengthen the
    // chain, and the last one added decides.
    KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
        new KRVTPSFilter(ChoiceView, detail, 0.0, {}, 0, nullptr, FilterModeRefine));
  }
  void SignalFilterChange() {
    auto event = KRVVar<KRVTPSFilterModifEvent>::Adopt(new KRVTPSFilterModifEvent);
    _pLayout->GetCallbackManager()->DispatchCallbacks(event.get(), nullptr);
  }
  Strings CameraNames(KRVTPSViewsManager* manager) {
    Strings names;
    for (const KRVBaseUnknown_var& camera : manager->GetViewsList()) {
      KRVUnicodeString name;
      KRVICamera_var(camera.get())->GetName(name);
      names.push_back(name.Std());
    }
    return names;
  }

  std::vector<KRVFrm3DCamera_var> _Cameras;
  KRVFrmLayout_var _pLayout;
  KRVVar<KRV3DViewer> _pViewer;
  KRVFrmWindow_var _pWindow;
};

TEST_F(ViewsManagerTest, ListsTheCamerasOfEverySetWithTheirAnnotations) {
  KRVTPSViewsManager* manager = Create();
  EXPECT_EQ(CameraNames(manager), (Strings{"Top", "Front", "Side"}));
  // Each set is asked once, at creation; reading the list afterwards does not ask again.
  EXPECT_EQ(Journal({"GetCameras"}), (Strings{"GetCameras Set.1 1", "GetCameras Set.2 1"}));

  KRVListValKRVBaseUnknown_var others;
  // The capture's elements are split: tolerances and annotations are returned, while the view is
  // put in the second list.
  EXPECT_EQ(Names(manager->GetTPSAssociated(KRVICamera_var(_Cameras[0].get()), &others)),
            (Strings{"Flatness.1"}));
  EXPECT_EQ(Names(others), (Strings{"View.1"}));
  // The second list is not emptied between calls, so the View.1 found for the first camera is
  // still there and accounts for the size of 1 below.
  EXPECT_EQ(Names(manager->GetTPSAssociated(KRVICamera_var(_Cameras[1].get()), &others)),
            (Strings{"Text.1"}));
  EXPECT_EQ(others.Size(), 1) << "a camera without a second list adds nothing";

  auto unknown = KRVFrm3DCamera_var::Adopt(new KRVFrm3DCamera("Unknown"));
  EXPECT_EQ(manager->GetTPSAssociated(KRVICamera_var(unknown.get()), &others).Size(), 0);
  // A null camera gives an empty list, just like one that no capture records.
  EXPECT_EQ(manager->GetTPSAssociated(KRVICamera_var(), &others).Size(), 0);
}

TEST_F(ViewsManagerTest, WithoutSetsOrItsServicesTheCameraListStaysEmpty) {
  // No update manager: nothing to list from.
  KRVTPSViewsManager::CreateViewsManager();
  EXPECT_EQ(KRVTPSViewsManager::GetViewsManager()->GetViewsList().Size(), 0);
  KRVTPSViewsManager::DeleteViewsManager();
  EXPECT_EQ(KRVTPSViewsManager::GetViewsManager(), nullptr);
  KRVTPSViewsManager::DeleteViewsManager();  // nothing when there is none

  Scene().RemoveNamedComponent("KRVTPSV4CaptureServices");
  // Here the update manager and its sets are present, so the empty list is due to the removed
  // capture services alone.
  EXPECT_EQ(Create()->GetViewsList().Size(), 0);
}

TEST_F(ViewsManagerTest, ASetWhoseListsDisagreeOrFailIsLeftOut) {
  // Makes Set.1 return lists that do not match its cameras. Both "Top" and "Front" are dropped,
  // since the cameras could not be paired with their annotations, while Set.2 is still listed.
  Object("Part/Set.1")->SetValue("Cameras.ListsMissing", 1);
  EXPECT_EQ(CameraNames(Create()), (Strings{"Side"}));
  KRVTPSViewsManager::DeleteViewsManager();
  Object("Part/Set.1")->SetValue("Cameras.ListsMissing", 0);
  Object("Part/Set.2")->SetFailing("GetCameras");
  // Only the views manager is made again; the update manager from Create is still in place and
  // supplies the sets.
  KRVTPSViewsManager::CreateViewsManager();
  EXPECT_EQ(CameraNames(KRVTPSViewsManager::GetViewsManager()), (Strings{"Top", "Front"}));
}

TEST_F(ViewsManagerTest, TheLastViewFilterOfTheChainMovesTheWindow) {
  Create();
  AddViewFilter("Front");
  AddViewFilter("Side");
  KRVJournal::Clear();
  SignalFilterChange();
  EXPECT_EQ(Journal({"ApplyCamera"}), (Strings{"ApplyCamera Window Side"}));
  // "Side" was the third camera added, so its focus distance is 3.0; "Front" would have left 2.0.
  EXPECT_EQ(_pViewer->GetMain3DViewpoint().GetFocusDistance(), 3.0);

  // A name that matches no camera leaves the window as it is.
  AddViewFilter("Nowhere");
  KRVJournal::Clear();
  SignalFilterChange();
  // The chain now ends in "Nowhere". There is no falling back to "Side", the last view filter that
  // does match.
  EXPECT_EQ(Journal({"ApplyCamera"}), Strings{});

  // No chain, or none of its filters is by view: nothing.
  KRVTPSFilter::DeleteAllFilters();
  SignalFilterChange();
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  // A null entry must be passed over without being read.
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(nullptr);
  // The detail equals the name of a camera on purpose: the choice has to be ChoiceView for the
  // name to count.
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceAll, "Top", 0.0, {}, 0, nullptr, FilterModeRefine));
  SignalFilterChange();
  // The journal was last cleared before the "Nowhere" signal, so this also covers the signal sent
  // without a chain.
  EXPECT_EQ(Journal({"ApplyCamera"}), Strings{});
}

TEST_F(ViewsManagerTest, AProductChangeListsTheCamerasAgain) {
  KRVTPSViewsManager* manager = Create();
  Scene().AddSet("Part", "Set.3");
  // The capture has no elements, yet its camera is listed like the others.
  AddCameraCapture("Part/Set.3", "Capture.4", "Back", {});
  // The update manager sees a new set and asks for the cameras again.
  auto event = KRVVar<KRVModify>::Adopt(new KRVModify);
  KRVIModelEvents_var(Object("Part"))
      ->GetPublisher()
      ->Dispatch(KRVNotificationDispatcher::GetConnexion(Object("Part")), event.get());
  EXPECT_EQ(CameraNames(manager), (Strings{"Top", "Front", "Side", "Back"}));
}

TEST_F(ViewsManagerTest, TheFactoryMakesANewManagerEachTime) {
  KRVCommandFactory factory = KRVCommandDictionary::Find("KRVTPSViewsManager");
  ASSERT_NE(factory, nullptr);
  KRVTPSUpdateManager::CreateUpdateManager();
  auto made = KRVBaseUnknown_var::Adopt(factory(nullptr));
  ASSERT_TRUE(made);
  // Objects from the factory are independent of the shared manager, which still does not exist.
  EXPECT_EQ(KRVTPSViewsManager::GetViewsManager(), nullptr);
  auto other = KRVBaseUnknown_var::Adopt(factory(nullptr));
  EXPECT_NE(made.get(), other.get());
  // Each one follows filter changes until it goes.
  AddViewFilter("Top");
  KRVJournal::Clear();
  SignalFilterChange();
  // Both managers react to the one signal and each applies "Top", hence two entries.
  EXPECT_EQ(Journal({"ApplyCamera"}).size(), 2u);
  made = nullptr;
  other = nullptr;
  // The update manager keeps its own subscriptions here, so the list need not be empty. What may
  // not remain is a subscriber of the views manager's class or one whose class name is empty.
  for (const auto& s : _pLayout->GetCallbackManager()->Subscriptions())
    EXPECT_TRUE(s._SubscriberClass != "KRVTPSViewsManager" && !s._SubscriberClass.empty())
        << "left subscribed to " << s._NotificationClass;
}

}  // namespace
