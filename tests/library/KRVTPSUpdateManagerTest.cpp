/*
 * Drives the update manager over a small test scene and checks which annotations end up shown. A
 * test creates the manager, fills the static filter chain of KRVTPSFilter, then dispatches either
 * a filter event on the layout or a KRVModify through the part's model events. The outcome is read
 * from the show attributes, where 1 means hidden, and from the journal, which is cleared just
 * before the step under test. Manager, chains and current layout are shared static state, so the
 * fixture removes them after each test. Later tests reach further manager operations through a
 * probe struct.
 */
#include "KRVTPSUpdateManager.h"

#include "KRVComponentBase.h"
#include "KRVDisplaySceneTest.h"
#include "KRVDlgScreen.h"
#include "KRVDocument.h"
#include "KRVFrmLayout.h"
#include "KRVFrmNavigGraphicWindow.h"
#include "KRVIMBXNameServices.h"
#include "KRVIModelEvents.h"
#include "KRVModify.h"
#include "KRVMsgCatalog.h"
#include "KRVNotificationDispatcher.h"
#include "KRVStandInRoles.h"
#include "KRVTPSCheckProject.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVTPSTolUpdate.h"

namespace {

// One filter of a chain.
struct FilterRow {
  // ChoiceType is matched against an object's "TypeName" and ChoiceSType against its
  // "SuperTypeName"; _Detail holds the text to match.
  KRVTPSFilterChoice _Choice;
  const char* _Detail;
  // How the filter joins the result of the rows before it: FilterModeRefine and FilterModeNone
  // narrow it, FilterModeUnion adds to it.
  int _Mode;
  // With 1, members of the groups of the annotations that pass are shown too, provided this is the
  // last row of the chain.
  int _Group = 0;
};

// Part holds Set.1: Flatness.1 and Flatness.2 (type "Flatness"), Text.1 (type "Text",
// supertype "Note"), Dim.1 (type "Dimension"), a view View.1, and two objects kept out of the
// annotation list (a non-displayed one and a dimension visualization). The layout has one
// navigation window over the editor.
class UpdateManagerTest : public KRVDisplaySceneTest {
 protected:
  // Builds the scene before the layout, since the window needs the scene's editor. The manager is
  // not created here: each test does that itself, so it can still change the scene first.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddPart("", "Part");
    // SignalModification asks the part for KRVIModelEvents and dispatches through its publisher,
    // so the part needs this facet.
    Object("Part")->AddFacet("KRVIModelEvents");
    s.AddSet("Part", "Set.1");
    s.AddTolerance("Part/Set.1", "Flatness.1", 0.5)->SetText("TypeName", "Flatness");
    s.AddTolerance("Part/Set.1", "Flatness.2", 0.2)->SetText("TypeName", "Flatness");
    KRVStandInObject* text = s.AddAnnotation("Part/Set.1", "Text.1");
    text->SetText("TypeName", "Text");
    text->SetText("SuperTypeName", "Note");
    s.AddDimension("Part/Set.1", "Dim.1", 1.0, 2.0)->SetText("TypeName", "Dimension");
    s.AddAnnotation("Part/Set.1", "Hidden.1", "KRVTPSText", {"KRVITPSNonDisplayed"});
    s.AddAnnotation("Part/Set.1", "DimVisu.1", "KRVTPSText", {"KRVITPSDimVisu"});
    s.AddView("Part/Set.1", "View.1", {"Part/Set.1/Text.1"});
    s.SetUIActivePath("Part");

    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    _pViewer = KRVVizViewer_var::Adopt(new KRVVizViewer("Main"));
    _pWindow = AddWindow("Window", _pViewer.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  }
  // Undoes the setup in reverse: the manager goes while the layout and viewer it subscribed to
  // still exist, and the current layout is cleared before the fixture gives up its own reference.
  void TearDown() override {
    KRVTPSUpdateManager::RemoveUpdateManager();
    KRVTPSFilter::DeleteAllFilters();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pWindow = nullptr;
    _pViewer = nullptr;
    _pLayout = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // Adopt takes over the reference that new created. The order of calls matters to a test with
  // several windows, because the manager moves on to the earliest remaining one.
  KRVFrmWindow_var AddWindow(const char* name, KRVVizViewer* viewer) {
    auto window =
        KRVFrmWindow_var::Adopt(new KRVFrmNavigGraphicWindow(name, viewer, Scene().Editor()));
    _pLayout->AddWindow(window.get());
    return window;
  }

  // Makes `rows` the current chain.
  static void SetChain(const std::vector<FilterRow>& rows) {
    // Rows are appended to a list that already exists. A test that wants a second chain must call
    // KRVTPSFilter::DeleteAllFilters first, or the new rows continue the old chain.
    if (!KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
      KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
    // The rows carry neither a value nor a feature list, so a ChoiceFeat filter with features has
    // to be built by hand. The filters are released by DeleteAllFilters in TearDown.
    for (const FilterRow& row : rows)
      KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
          new KRVTPSFilter(row._Choice, row._Detail, 0.0, {}, row._Group, nullptr, row._Mode));
  }
  // What the filter command does after an Apply.
  void SignalFilterChange() {
    auto event = KRVVar<KRVTPSFilterModifEvent>::Adopt(new KRVTPSFilterModifEvent);
    // The dispatch runs the manager's reaction before it returns, so tests can check the result on
    // the next line.
    _pLayout->GetCallbackManager()->DispatchCallbacks(event.get(), nullptr);
  }
  // What the part's model events send after a modification.
  void SignalModification() {
    auto event = KRVVar<KRVModify>::Adopt(new KRVModify);
    KRVIModelEvents_var events(Object("Part"));
    // The notification goes out on the part's own connexion, the one on which the manager holds
    // its subscription.
    events->GetPublisher()->Dispatch(KRVNotificationDispatcher::GetConnexion(Object("Part")),
                                     event.get());
  }
  // The names of the annotations of Set.1 that are shown, in set order.
  Strings Shown() {
    Strings shown;
    // Any attribute other than 1 counts as shown, so both 0 and 2 list the name. Only the four
    // annotations made by SetUp are examined; a Flatness.3 added by a test never appears in the
    // result.
    for (const char* name : {"Flatness.1", "Flatness.2", "Text.1", "Dim.1"})
      if (Object(std::string("Part/Set.1/") + name)->ShowAttr() != 1) shown.push_back(name);
    return shown;
  }

  KRVFrmLayout_var _pLayout;
  KRVVizViewer_var _pViewer;
  KRVFrmWindow_var _pWindow;
};

TEST_F(UpdateManagerTest, KeepsTheDisplayedAnnotationsSetsAndViewsOfTheSession) {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  // Creating twice yields the one manager that exists, not a second one with its own
  // subscriptions.
  EXPECT_EQ(KRVTPSUpdateManager::CreateUpdateManager(), manager);
  EXPECT_EQ(KRVTPSUpdateManager::GetUpdateManager(), manager);
  KRVListValKRVBaseUnknown_var annotations, sets;
  manager->GetTPSList(&annotations);
  manager->GetTolSetList(&sets);
  // Hidden.1 and DimVisu.1 also sit in Set.1, but their facets keep them out, and View.1 is not an
  // annotation. That leaves four names in the order they were added.
  EXPECT_EQ(Names(annotations), (Strings{"Flatness.1", "Flatness.2", "Text.1", "Dim.1"}));
  EXPECT_EQ(Names(sets), (Strings{"Set.1"}));

  // A rebuild on demand sees what was added since.
  Scene().AddTolerance("Part/Set.1", "Flatness.3", 0.1);
  manager->ForceUpdate();
  // The same list variable is filled again. A size of 5 rather than 4 + 5 = 9 shows that the
  // earlier content is replaced.
  manager->GetTPSList(&annotations);
  EXPECT_EQ(annotations.Size(), 5);

  KRVTPSUpdateManager::RemoveUpdateManager();
  EXPECT_EQ(KRVTPSUpdateManager::GetUpdateManager(), nullptr);
  KRVTPSUpdateManager::RemoveUpdateManager();  // nothing when there is none
}

TEST_F(UpdateManagerTest, WithAnEmptyChainAFilterChangeHidesNothingAndRefreshesTheViews) {
  KRVTPSUpdateManager::CreateUpdateManager();
  // Text.1 is hidden in advance to show that an empty chain does not bring it back either: neither
  // way of writing the attribute is used, and just the refreshes are journaled.
  Object("Part/Set.1/Text.1")->SetShowAttr(1);
  KRVJournal::Clear();
  SignalFilterChange();
  EXPECT_EQ(Journal({"SetShow", "ShowNoShow"}), Strings{});
  EXPECT_EQ(Journal({"RefreshAnnotations", "Refresh"}),
            (Strings{"RefreshAnnotations TPS 0 4,-1", "Refresh View.1"}));
}

// _Name becomes part of the generated test name, so it must be unique and use letters, digits and
// underscores only. _Shown is compared with Shown() element by element and therefore has to follow
// set order.
struct ChainCase {
  const char* _Name;
  std::vector<FilterRow> _Chain;
  std::vector<std::string> _Shown;
};

// The bool selects the show mechanism, so each of the eight chains runs twice, giving 16 tests.
class UpdateManagerChainTest : public UpdateManagerTest,
                               public ::testing::WithParamInterface<std::tuple<ChainCase, bool>> {};

// A chain is evaluated from its first row to its last. For UnionAddsToTheChainBefore, refining by
// "Flatness" leaves Flatness.1 and Flatness.2, and the union by "Note" adds Text.1 through its
// supertype, which makes three. A union in first place has nothing before it: if it started from
// all annotations, OneUnionStartsFromNothing would show four instead of two.
const ChainCase kChains[] = {
    {"OneUnionStartsFromNothing",
     {{ChoiceType, "Flatness", FilterModeUnion}},
     {"Flatness.1", "Flatness.2"}},
    {"RefineKeepsWhatPasses",
     {{ChoiceType, "Flatness", FilterModeRefine}},
     {"Flatness.1", "Flatness.2"}},
    {"RefinesThatDoNotOverlapHideAll",
     {{ChoiceType, "Flatness", FilterModeRefine}, {ChoiceType, "Text", FilterModeRefine}},
     {}},
    {"NoneChainsAsRefine",
     {{ChoiceType, "Flatness", FilterModeNone}, {ChoiceType, "Text", FilterModeNone}},
     {}},
    {"UnionAddsToTheChainBefore",
     {{ChoiceType, "Flatness", FilterModeRefine}, {ChoiceSType, "Note", FilterModeUnion}},
     {"Flatness.1", "Flatness.2", "Text.1"}},
    {"AllShowsEverything",
     {{ChoiceAll, "", FilterModeRefine}},
     {"Flatness.1", "Flatness.2", "Text.1", "Dim.1"}},
    // Flatness.1's group holds Dim.1: a group filter brings it back.
    {"TheLastFiltersGroupShowsGroupMembers",
     {{ChoiceNone, "", FilterModeRefine}, {ChoiceType, "Flatness", FilterModeUnion, 1}},
     {"Flatness.1", "Flatness.2", "Dim.1"}},
    {"AnEarlierGroupDoesNotCount",
     {{ChoiceType, "Flatness", FilterModeUnion, 1}, {ChoiceAll, "", FilterModeRefine}},
     {"Flatness.1", "Flatness.2"}},
};

TEST_P(UpdateManagerChainTest, ShowsExactlyWhatSurvivesTheChain) {
  const auto& [chain, useShowNoShow] = GetParam();
  // With true the attribute must be written through ShowNoShow, with false through SetShow; the
  // journal check below looks for the one that must stay unused.
  KRVTPSProjectSwitches::Set("TPC_Dev_ShowNoShow", useShowNoShow);
  // The group is present in every case, so chains without a group row, or with one that is not
  // last, also prove that Dim.1 does not slip in through it.
  Object("Part/Set.1/Flatness.1")->Append(KRVStandInRole::GroupMembers, Object("Part/Set.1/Dim.1"));
  Object("Part/Set.1/Flatness.1")->AddFacet("KRVITPSGroupMembers");
  // Starting with Text.1 hidden makes the chain work in both directions: it has to show an
  // annotation as well as hide others.
  Object("Part/Set.1/Text.1")->SetShowAttr(1);
  KRVTPSUpdateManager::CreateUpdateManager();
  SetChain(chain._Chain);
  KRVJournal::Clear();
  SignalFilterChange();
  EXPECT_EQ(Shown(), chain._Shown);
  // The mechanism in force is the only one used.
  EXPECT_EQ(Journal({useShowNoShow ? "SetShow" : "ShowNoShow"}), Strings{});
  EXPECT_FALSE(Journal({"RefreshAnnotations"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Chains, UpdateManagerChainTest,
                         ::testing::Combine(::testing::ValuesIn(kChains), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<ChainCase, bool>>& info) {
                           // Gives names such as NoneChainsAsRefine_ShowNoShow for true and
                           // NoneChainsAsRefine_VisProperties for false.
                           return std::string(std::get<0>(info.param)._Name) +
                                  (std::get<1>(info.param) ? "_ShowNoShow" : "_VisProperties");
                         });

TEST_F(UpdateManagerTest, DrawnObjectsFollowTheirAnnotation) {
  // Dim.1 is drawn with a dimension visualization; Flatness.1 is a datum target.
  Scene().AddObject("Part", "DimLine.1", "KRVTPSDimLine", {"KRVIVisProperties"});
  Scene().AddObject("Part", "Target.1", "KRVTPSTargetArea", {"KRVIVisProperties"});
  Object("Part/Set.1/Dim.1")->AddFacet("KRVITPSVisuElements");
  Object("Part/Set.1/Dim.1")->Append(KRVStandInRole::VisuElements, Object("Part/DimLine.1"));
  Object("Part/Set.1/Flatness.1")->AddFacet("KRVITPSDatumTarget");
  Object("Part/Set.1/Flatness.1")->Append(KRVStandInRole::RelatedObject, Object("Part/Target.1"));
  // Hidden beforehand, so the 0 expected later can only come from the manager showing it along
  // with Flatness.1.
  Object("Part/Target.1")->SetShowAttr(1);
  KRVTPSUpdateManager::CreateUpdateManager();

  SetChain({{ChoiceType, "Flatness", FilterModeRefine}});
  SignalFilterChange();
  EXPECT_EQ(Object("Part/DimLine.1")->ShowAttr(), 1);
  EXPECT_EQ(Object("Part/Target.1")->ShowAttr(), 0);

  // Without this the second chain would read refine "Flatness", refine "Dimension", which have
  // nothing in common, and Dim.1 would stay hidden.
  KRVTPSFilter::DeleteAllFilters();
  SetChain({{ChoiceType, "Dimension", FilterModeRefine}});
  SignalFilterChange();
  EXPECT_EQ(Shown(), (Strings{"Dim.1"}));
  EXPECT_EQ(Object("Part/DimLine.1")->ShowAttr(), 0);
}

TEST_F(UpdateManagerTest, AnnotationsMissingFromTheResultAreHiddenEvenWhenTheSizesAgree) {
  // Features Flatness.1, a datum target, and View.1 (Text.1, Dim.1) collect four objects, as
  // many as the list holds, but one is the target's drawn object and Flatness.2 is missing.
  Scene().AddObject("Part", "Target.1", "KRVTPSTargetArea", {"KRVIVisProperties"});
  Object("Part/Set.1/Flatness.1")->AddFacet("KRVITPSDatumTarget");
  Object("Part/Set.1/Flatness.1")->Append(KRVStandInRole::RelatedObject, Object("Part/Target.1"));
  // View.1 already holds Text.1 from SetUp. With Dim.1 added, the features yield Flatness.1,
  // Target.1, Text.1 and Dim.1: four objects against four listed annotations, although the two
  // groups differ.
  Scene().AddToView("Part/Set.1/View.1", "Part/Set.1/Dim.1");
  KRVTPSUpdateManager::CreateUpdateManager();
  KRVListValKRVBaseUnknown_var features;
  features.Append(Var("Part/Set.1/Flatness.1"));
  features.Append(Var("Part/Set.1/View.1"));
  // Built by hand because SetChain always passes an empty feature list.
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceFeat, "", 0.0, features, 0, nullptr, FilterModeRefine));
  SignalFilterChange();
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Text.1", "Dim.1"}));
}

TEST_F(UpdateManagerTest, ShowChangesAreAnnouncedOnceThroughTheModelEvents) {
  for (const char* name : {"Flatness.1", "Flatness.2", "Text.1", "Dim.1"})
    Object(std::string("Part/Set.1/") + name)->AddFacet("KRVIModelEvents");
  // One annotation starts hidden so that the chain causes changes both ways, while Flatness.1
  // needs none.
  Object("Part/Set.1/Flatness.2")->SetShowAttr(1);
  KRVTPSUpdateManager::CreateUpdateManager();
  SetChain({{ChoiceType, "Flatness", FilterModeRefine}});
  KRVJournal::Clear();
  SignalFilterChange();
  // Flatness.2 comes back, Text.1 and Dim.1 go; Flatness.1 stays shown and is not announced.
  EXPECT_EQ(Journal({"ModelEvent"}), (Strings{"ModelEvent Flatness.2 ModifyShowAttribut,0,0,0",
                                              "ModelEvent Text.1 ModifyShowAttribut,1,0,0",
                                              "ModelEvent Dim.1 ModifyShowAttribut,1,0,0"}));
}

TEST_F(UpdateManagerTest, NavigationViewsGetTheirShowAttributeWrittenBackAndAnnounced) {
  KRVStandInObject* view =
      Scene().AddObject("Part", "View.2", "KRV_4_1", {"KRVIVisProperties", "KRVIModelEvents"});
  // The view hangs on the set through the Views role, and the manager finds it there; it is not
  // one of the annotations that GetTPSList returns.
  Object("Part/Set.1")->Append(KRVStandInRole::Views, view);
  view->SetShowAttr(2);  // counts as shown: written back as 0
  KRVTPSUpdateManager::CreateUpdateManager();
  SetChain({{ChoiceAll, "", FilterModeRefine}});
  KRVJournal::Clear();
  SignalFilterChange();
  EXPECT_EQ(view->ShowAttr(), 0);
  // An annotation that stays shown is not announced, but here the stored value changes from 2 to
  // 0, and the event is expected although the view was visible throughout.
  EXPECT_EQ(Journal({"ModelEvent"}), (Strings{"ModelEvent View.2 ModifyShowAttribut,0,0,0"}));
}

TEST_F(UpdateManagerTest, CancelRestoresTheSavedShowAttributesByPosition) {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  // Hidden before the save, so the saved attributes are 0, 0, 1, 0 in list order. The "Text" chain
  // then produces exactly the opposite, 1, 1, 0, 1, and every position has something to restore.
  Object("Part/Set.1/Text.1")->SetShowAttr(1);
  ASSERT_EQ(manager->GetDataForCancel(), S_OK);
  SetChain({{ChoiceType, "Text", FilterModeRefine}});
  SignalFilterChange();
  EXPECT_EQ(Shown(), (Strings{"Text.1"}));
  KRVJournal::Clear();
  EXPECT_EQ(manager->UpdateVisuAfterCancel(), S_OK);
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Flatness.2", "Dim.1"}));
  // One update for each of the four annotations, all of which changed back.
  EXPECT_EQ(Journal({"Update"}).size(), 4u);
  // What was saved is kept: a second cancel restores the same.
  Object("Part/Set.1/Dim.1")->SetShowAttr(1);
  // Dim.1 was hidden again just before; it returns to its saved 0, which would fail if the first
  // cancel had used up the saved values.
  manager->UpdateVisuAfterCancel();
  EXPECT_EQ(Object("Part/Set.1/Dim.1")->ShowAttr(), 0);
}

TEST_F(UpdateManagerTest, ACancelAfterTheListChangedStaysWithinWhatWasSaved) {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  // Nothing saved yet: nothing restored.
  Object("Part/Set.1/Dim.1")->SetShowAttr(1);
  // A cancel without a save is not an error: it returns S_OK and leaves Dim.1 hidden.
  EXPECT_EQ(manager->UpdateVisuAfterCancel(), S_OK);
  EXPECT_EQ(Object("Part/Set.1/Dim.1")->ShowAttr(), 1);

  // Flatness.2 has no visual properties: not saved, not restored.
  Object("Part/Set.1/Flatness.2")->RemoveFacet("KRVIVisProperties");
  // Flatness.2 still takes up its position: the save amounts to 0, nothing, 0, 1. If it were
  // skipped, the 1 of Dim.1 would move to Text.1's position and the check on Dim.1 further down
  // would fail.
  ASSERT_EQ(manager->GetDataForCancel(), S_OK);
  Object("Part/Set.1/Flatness.1")->SetShowAttr(1);
  Object("Part/Set.1/Dim.1")->SetShowAttr(0);
  // Joins the list at the fifth position, after the four that were saved. Its attribute of 1 must
  // survive the cancel.
  KRVStandInObject* added = Scene().AddTolerance("Part/Set.1", "Flatness.3", 0.1);
  added->SetShowAttr(1);
  manager->ForceUpdate();  // five annotations now, four saved
  EXPECT_EQ(manager->UpdateVisuAfterCancel(), S_OK);
  EXPECT_EQ(Object("Part/Set.1/Flatness.1")->ShowAttr(), 0);
  EXPECT_EQ(Object("Part/Set.1/Dim.1")->ShowAttr(), 1);
  EXPECT_EQ(added->ShowAttr(), 1) << "beyond what was saved";

  // Without annotations there is nothing to save.
  Scene().RemoveComponent(KRVComponentFamily::TPS, KRVTPSUIServicesComponent);
  // The manager is made anew without the services component. Creation itself still succeeds; the
  // failure shows in GetDataForCancel and GetUIServ, which return E_FAIL.
  KRVTPSUpdateManager::RemoveUpdateManager();
  manager = KRVTPSUpdateManager::CreateUpdateManager();
  EXPECT_EQ(manager->GetDataForCancel(), E_FAIL);
  KRVITPSUIServices* services = nullptr;
  EXPECT_EQ(manager->GetUIServ(&services), E_FAIL);
}

TEST_F(UpdateManagerTest, AModelChangeThatAddsASetReappliesTheChainAsRefinements) {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  // A union filter refines after a model change: refine "Flatness", then "Note" keeps nothing.
  SetChain({{ChoiceType, "Flatness", FilterModeRefine}, {ChoiceSType, "Note", FilterModeUnion}});
  // A filter change honors the modes as set: two flatness tolerances from the refine plus Text.1
  // from the union.
  SignalFilterChange();
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Flatness.2", "Text.1"}));

  // Listens to the news the manager publishes on the layout.
  struct Listener : KRVEventSubscriber {
    void OnTolUpdate(KRVCallbackManager*, KRVNotification*, void*) { ++_Calls; }
    int _Calls = 0;
  };
  auto listener = KRVVar<Listener>::Adopt(new Listener);
  // The cast to the base class's member pointer type is valid because Listener derives from
  // KRVEventSubscriber.
  KRVCallback id = _pLayout->GetCallbackManager()->AddCallback(
      listener.get(), KRVTPSTolUpdate::MetaObject().ClassName(),
      static_cast<KRVSubscriberMethod>(&Listener::OnTolUpdate), nullptr, manager);

  // The same sets: the lists are rebuilt, nothing else.
  Scene().AddTolerance("Part/Set.1", "Flatness.3", 0.1)->SetText("TypeName", "Flatness");
  KRVJournal::Clear();
  SignalModification();
  KRVListValKRVBaseUnknown_var annotations;
  manager->GetTPSList(&annotations);
  EXPECT_EQ(annotations.Size(), 5);
  // Set.1 is still the only set, so although the list grew from four to five, nothing is filtered
  // or redrawn and no news goes out. Flatness.3 simply keeps its own attribute.
  EXPECT_EQ(Journal({"RefreshAnnotations", "SetShow"}), Strings{});
  EXPECT_EQ(listener->_Calls, 0);

  // A new set: the chain again, the refresh after a model change, and the news.
  Scene().AddSet("Part", "Set.2");
  KRVJournal::Clear();
  SignalModification();
  // The chain gave three annotations after the filter change; the same filters now give none,
  // because no annotation has both type "Flatness" and supertype "Note".
  EXPECT_EQ(Shown(), Strings{});
  EXPECT_EQ(Journal({"RefreshAnnotations"}), (Strings{"RefreshAnnotations TPS 0 1,-1"}));
  EXPECT_EQ(listener->_Calls, 1);

  // Another notification is not a modification.
  auto other = KRVVar<KRVTPSTolUpdate>::Adopt(new KRVTPSTolUpdate);
  Scene().AddSet("Part", "Set.3");
  KRVIModelEvents_var(Object("Part"))
      ->GetPublisher()
      ->Dispatch(KRVNotificationDispatcher::GetConnexion(Object("Part")), other.get());
  manager->GetTolSetList(&annotations);
  // The variable now receives the sets. A size of 2 means Set.3 has not been noticed; a rebuild
  // would have made it 3.
  EXPECT_EQ(annotations.Size(), 2);
  // The listener is a local object while the layout lives until TearDown, so its callback is
  // removed before it goes.
  _pLayout->GetCallbackManager()->RemoveCallback(id);
}

TEST_F(UpdateManagerTest, AModelChangeWithoutFiltersShowsEveryAnnotation) {
  KRVTPSUpdateManager::CreateUpdateManager();
  Object("Part/Set.1/Text.1")->SetShowAttr(1);
  // The new set is what triggers the reaction, as an unchanged number of sets only rebuilds the
  // lists. Unlike a filter change with an empty chain, this one brings Text.1 back.
  Scene().AddSet("Part", "Set.2");
  SignalModification();
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Flatness.2", "Text.1", "Dim.1"}));
}

TEST_F(UpdateManagerTest, FollowsTheNextWindowsViewerAndLeavesNoSubscriptionBehind) {
  auto second = KRVVizViewer_var::Adopt(new KRVVizViewer("Second"));
  KRVFrmWindow_var window2 = AddWindow("Window.2", second.get());
  auto third = KRVVizViewer_var::Adopt(new KRVVizViewer("Third"));
  KRVFrmWindow_var window3 = AddWindow("Window.3", third.get());
  KRVTPSUpdateManager::CreateUpdateManager();
  // Adds up the subscriptions to updates and to destruction, so 2 stands for a viewer that is
  // followed and 0 for one that is not.
  auto count = [](KRVVizViewer* viewer) {
    return viewer->GetPublisher().CountOf(KRVVizViewer::VIEWER_UPDATE) +
           viewer->GetPublisher().CountOf(KRVVizViewer::VIEWER_DESTROYED);
  };
  EXPECT_EQ(count(_pViewer.get()), 2);
  KRVIModelEvents_var events(Object("Part"));
  const char* connexion = KRVNotificationDispatcher::GetConnexion(Object("Part"));
  EXPECT_EQ(events->GetPublisher()->CountOf(connexion), 1);

  // The first window's viewer goes: the earliest other graphic window of the editor takes over.
  _pWindow->GetFrameViewer()->Destroy();
  EXPECT_EQ(count(_pViewer.get()), 0);
  EXPECT_EQ(count(second.get()), 2);
  EXPECT_EQ(count(third.get()), 0);

  // The current editor changes: its model events stay subscribed where they were made.
  auto otherEditor = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
  // Removal happens while a different editor is current. A manager that looked up the current
  // editor at that point would miss the subscription it made on the part.
  KRVFrmEditor::SetCurrentEditor(otherEditor.get());
  KRVTPSUpdateManager::RemoveUpdateManager();
  KRVFrmEditor::SetCurrentEditor(Scene().Editor());
  EXPECT_EQ(count(second.get()), 0);
  EXPECT_EQ(events->GetPublisher()->CountOf(connexion), 0);
  // Every subscription still on the layout is reported by its notification class, so a failure
  // names the one that was left.
  for (const auto& s : _pLayout->GetCallbackManager()->Subscriptions())
    ADD_FAILURE() << "left subscribed to " << s._NotificationClass;
}

}  // namespace

// What the tests need of the operations no caller of the library uses yet.
struct KRVTPSUpdateManagerProbe {
  // Each function passes its arguments on to the manager and returns the result unchanged.
  static HRESULT DestructionFilters(KRVTPSUpdateManager& m) { return m.DestructionFilters(); }
  static int FilterToDeleteExistence(KRVTPSUpdateManager& m) { return m.FilterToDeleteExistence(); }
  static KRVUnicodeString GetDocName(KRVTPSUpdateManager& m, const KRVDocument* document) {
    return m.GetDocName(document);
  }
};

namespace {

using Probe = KRVTPSUpdateManagerProbe;

// Works with two chains: the current one in the static list and the committed one held by a
// component. Filters of both are counted in the common register LISTE_DE_FILTRES.
class UpdateManagerFilterChainsTest : public UpdateManagerTest {
 protected:
  // Makes `choices` the committed chain that MBX component 59 holds.
  static void SetCommitted(std::initializer_list<KRVTPSFilterChoice> choices) {
    KRVIMBXNameServices* names = nullptr;
    // A failing ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &names), S_OK);
    auto* committed = new KRVRawCollPV;
    for (KRVTPSFilterChoice choice : choices)
      committed->Append(new KRVTPSFilter(choice, "", 0.0, {}, 0, nullptr, FilterModeRefine));
    // The component takes the list, and the helper keeps no pointer to it. Release gives back just
    // the reference to the component.
    names->SetFilterList(committed);
    names->Release();
  }
  static int Committed() {
    KRVIMBXNameServices* names = nullptr;
    KRVRawCollPV* committed = nullptr;
    if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &names))) {
      names->GetFilterList(&committed);
      names->Release();
    }
    // Returns -1 when there is no component or no list, which keeps that apart from a committed
    // chain that exists but is empty, 0.
    return committed ? committed->Size() : -1;
  }
  static int Registered() {
    return KRVTPSFilter::LISTE_DE_FILTRES ? KRVTPSFilter::LISTE_DE_FILTRES->Size() : 0;
  }
};

// Filtering by feature or by view in either chain is what counts, whichever chain holds it.
TEST_F(UpdateManagerFilterChainsTest, FiltersByFeatureOrViewAreFoundInEitherChain) {
  struct Case {
    std::vector<FilterRow> _Current;
    std::initializer_list<KRVTPSFilterChoice> _Committed;
    int _Found;
  };
  // The second case fills both chains with other kinds of choice and still expects 0. The last two
  // place ChoiceFeat in the current chain and ChoiceView in the committed one, and either is
  // enough for 1.
  const Case cases[] = {
      {{}, {}, 0},
      {{{ChoiceType, "Flatness", FilterModeRefine}, {ChoiceCapture, "C", FilterModeRefine}},
       {ChoiceAll, ChoiceDefTole},
       0},
      {{{ChoiceType, "Flatness", FilterModeRefine}, {ChoiceFeat, "", FilterModeRefine}}, {}, 1},
      {{}, {ChoiceValue, ChoiceView}, 1},
  };
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // SetChain appends, so the rows of the previous case are removed first.
    KRVTPSFilter::DeleteAllFilters();
    SetChain(cases[i]._Current);
    SetCommitted(cases[i]._Committed);
    EXPECT_EQ(Probe::FilterToDeleteExistence(*manager), cases[i]._Found) << "case " << i;
  }
}

// Both chains are emptied and their filters deleted, a filter held by both only once; then the
// designer is told.
TEST_F(UpdateManagerFilterChainsTest, DestructionDeletesBothChainsAndWarns) {
  KRVMsgCatalog::SetMessage("KRVTPSWarning", "RemoveFilter.Text", "Filters were removed.");
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  SetChain({{ChoiceType, "Flatness", FilterModeRefine}, {ChoiceFeat, "", FilterModeUnion}});
  SetCommitted({ChoiceView});
  KRVIMBXNameServices* names = nullptr;
  ASSERT_EQ(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &names), S_OK);
  KRVRawCollPV* committed = nullptr;
  names->GetFilterList(&committed);
  names->Release();
  committed->Append((*KRVTPSFilter::LISTE_DE_FILTRES_COURANT)[1]);  // shared by both chains
  // The chains now have two entries each, but the ChoiceFeat filter is in both, so three filters
  // exist. Deleting entry by entry would free that one twice.
  ASSERT_EQ(Registered(), 3);
  // The record of boxes may already hold some from earlier, so the test checks for one more rather
  // than a fixed number.
  const size_t boxes = KRVDlgScreen::BlockedBoxes().size();

  EXPECT_EQ(Probe::DestructionFilters(*manager), S_OK);
  // The current list object itself remains and is merely emptied, so its size can still be read.
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Size(), 0);
  EXPECT_EQ(Committed(), 0);
  EXPECT_EQ(Registered(), 0);
  EXPECT_EQ(Probe::FilterToDeleteExistence(*manager), 0);
  ASSERT_EQ(KRVDlgScreen::BlockedBoxes().size(), boxes + 1);
  EXPECT_EQ(KRVDlgScreen::BlockedBoxes().back()._Text, "Filters were removed.");
}

TEST_F(UpdateManagerTest, ADocumentIsNamedByItsIdentifier) {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  auto named = KRVDocument_var::Adopt(new KRVDocument("Bracket.part"));
  auto unnamed = KRVDocument_var::Adopt(new KRVDocument);
  EXPECT_EQ(Probe::GetDocName(*manager, named.get()).Std(), "Bracket.part");
  EXPECT_EQ(Probe::GetDocName(*manager, unnamed.get()).Std(), "");
  // A null document gives an empty name, the same answer as a document without an identifier.
  EXPECT_EQ(Probe::GetDocName(*manager, nullptr).Std(), "");
}

}  // namespace
