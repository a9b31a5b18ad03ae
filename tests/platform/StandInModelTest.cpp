#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVCommandGlobalUndo.h"
#include "KRVFrmTransaction.h"
#include "KRVFrmUndoStack.h"
#include "KRVIMBXCapture.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXSetVisu.h"
#include "KRVIMBXSetVisuForDisplay.h"
#include "KRVIRedrawEvent.h"
#include "KRVITPS.h"
#include "KRVITPSComponent.h"
#include "KRVITPSDimensionLimits.h"
#include "KRVITPSToleranceZone.h"
#include "KRVITPSView.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVIVisProperties.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVStandInList.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"
#include "KRVStandInScene.h"
#include "KRVTestNames.h"

namespace {

// The reference gained by the query is released at once, so asking leaves the object's count as it
// was. Afterwards p is compared with null and not dereferenced. A success code with a null pointer
// counts as no answer.
bool Answers(KRVBaseUnknown* object, const char* interfaceName) {
  void* p = nullptr;
  HRESULT hr = object->QueryInterface(KRVInterfaceId{interfaceName}, &p);
  KRVReleaseInterface(p);
  return SUCCEEDED(hr) && p;
}

// An entry without arguments yields the object's name alone, with no trailing space: "Flatness.1"
// for a refresh, "Flatness.1 true" for an update.
std::vector<std::string> Journal(const char* operation) {
  std::vector<std::string> lines;
  for (const KRVJournal::Entry& e : KRVJournal::Of(operation))
    lines.push_back(e._Object + (e._Arguments.empty() ? "" : " " + e._Arguments));
  return lines;
}

class StandInModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVPlatformReset::Run();
    _pScene = std::make_unique<KRVStandInScene>();
    KRVStandInScene& s = *_pScene;
    // A part with two annotation sets, one of them disabled, three annotations, and a view
    // holding two of them.
    s.AddProduct("", "Root");
    // Parents come before children, and annotations before the view that names them, because
    // objects are looked up by the path given.
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    s.AddSet("Root/Part1", "Set.2", /*enabled=*/false);
    s.AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    s.AddDimension("Root/Part1/Set.1", "Dimension.1", -0.02, 0.03);
    s.AddAnnotation("Root/Part1/Set.2", "Text.1");
    s.AddView("Root/Part1/Set.1", "View.1",
              {"Root/Part1/Set.1/Flatness.1", "Root/Part1/Set.1/Dimension.1"});
    // The two light sets come from different calls and answer differently: the one from
    // AddLightObject has show properties, the one from AddLightSet has the set and display
    // interfaces instead.
    s.AddLightObject("Root", "LightSet.1", "KRVTPSLightSet");
    s.AddLightObject("Root/LightSet.1", "Light.1", "KRVTPSLightTPS");
    s.AddLightSet("Root/Part1", "LightSet.2");
  }
  void TearDown() override {
    // The scene goes first as it holds its objects, then the reset clears static state, and the
    // count is compared after both. When a test has dropped the scene itself, resetting the
    // pointer again does nothing.
    _pScene.reset();
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  KRVStandInObject* Find(const char* path) { return _pScene->Find(path); }

  long _Baseline = KRVLiveObjectCount();
  std::unique_ptr<KRVStandInScene> _pScene;
};

TEST_F(StandInModelTest, BuilderAddressesObjectsByPathAndLinksThemBothWays) {
  KRVStandInObject* flatness = Find("Root/Part1/Set.1/Flatness.1");
  ASSERT_TRUE(flatness);
  EXPECT_STREQ(flatness->IsA(), "KRVTPSFlatness");
  EXPECT_EQ(_pScene->PathOf(flatness), "Root/Part1/Set.1/Flatness.1");
  EXPECT_EQ(Find("Root/Part1/Set.9"), nullptr);
  EXPECT_EQ(_pScene->AddSet("Root/Nowhere", "Set.3"), nullptr);
  EXPECT_EQ(_pScene->AddSet("Root/Part1", "Set.1"), nullptr) << "names are unique per parent";
  EXPECT_EQ(_pScene->AddLightObject("Root", "Light.2", "KRVTPSSet"), nullptr);

  KRVIMBXSet_var set1(Find("Root/Part1/Set.1"));
  ASSERT_TRUE(set1);
  KRVITPSList* list = nullptr;
  ASSERT_EQ(set1->GetAnnotations(&list), S_OK);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"Flatness.1", "Dimension.1"}));
  ASSERT_EQ(set1->GetViews(&list), S_OK);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"View.1"}));

  KRVITPS_var tps(flatness);
  KRVITPSSet* set = nullptr;
  ASSERT_EQ(tps->GetSet(&set), S_OK);
  // GetSet returns a reference of its own, which Adopt takes over without adding another. The
  // comparison then holds although one handle came through KRVITPSSet and the other through
  // KRVIMBXSet.
  KRVBaseUnknown_var setBase = KRVVar<KRVITPSSet>::Adopt(set);
  EXPECT_TRUE(setBase == set1);

  KRVITPSView_var view(Find("Root/Part1/Set.1/View.1"));
  ASSERT_EQ(view->GetElements(&list), S_OK);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"Flatness.1", "Dimension.1"}));
  // AddView entered the annotations in the view and the view with the annotation, so the link can
  // be followed from either end.
  ASSERT_EQ(flatness->Related(KRVStandInRole::Views).size(), 1u);
  EXPECT_TRUE(flatness->Related(KRVStandInRole::Views)[0] == view);

  KRVPathElement_var path = _pScene->MakePath("Root/Part1/Set.1/Flatness.1");
  ASSERT_TRUE(path);
  // The path runs from the root to the leaf: Root, Part1, Set.1 and Flatness.1 make four, counted
  // from zero, so index 1 is Part1.
  ASSERT_EQ(path->GetSize(), 4);
  EXPECT_EQ(KRVStandInScene::NameOf((*path)[1]), "Part1");
  EXPECT_TRUE(path->GetLeaf()->IsEqual(flatness));
  EXPECT_FALSE(_pScene->MakePath("Root/Part1/Nothing"));
  EXPECT_FALSE(_pScene->MakePath(""));

  ASSERT_EQ(_pScene->SetUIActivePath("Root/Part1"), S_OK);
  EXPECT_TRUE(_pScene->Editor()->GetUIActiveObject().GetLeaf()->IsEqual(Find("Root/Part1")));
  EXPECT_EQ(_pScene->SetUIActivePath("Root/Gone"), E_INVALIDARG);
  EXPECT_EQ(KRVFrmEditor::GetCurrentEditor(), _pScene->Editor());
}

TEST_F(StandInModelTest, FacetsForwardIdentityAndCountToTheirObject) {
  KRVStandInObject* flatness = Find("Root/Part1/Set.1/Flatness.1");
  KRVITPSToleranceZone_var zone(flatness);
  ASSERT_TRUE(zone);
  // Points to the facet's own base, so its address differs from the object's; the handle base,
  // made from zone further down, arrives at the object itself.
  KRVBaseUnknown* zoneBase = zone.get();
  EXPECT_NE(zoneBase, static_cast<KRVBaseUnknown*>(flatness)) << "a facet is an object of its own";
  EXPECT_TRUE(zoneBase->IsEqual(flatness));
  EXPECT_STREQ(zoneBase->IsA(), "KRVTPSFlatness");
  EXPECT_STREQ(zoneBase->GetLateType(), "KRVTPSFlatness");
  KRVITPSComponent_var viaFacet(zone);  // a query on a facet is the object's query
  EXPECT_TRUE(viaFacet == zone);
  KRVBaseUnknown_var base(zone);
  EXPECT_EQ(base.get(), static_cast<KRVBaseUnknown*>(flatness));
  double value = 0.0;
  EXPECT_EQ(zone->GetValue(value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.1);

  // A facet handle keeps the object alive after the scene let it go.
  const long before = KRVLiveObjectCount();
  // After this the raw pointer flatness is good just because zone, viaFacet and base still hold
  // the object. The count falls as the rest of the scene goes but stays above the baseline.
  _pScene.reset();
  EXPECT_GT(KRVLiveObjectCount(), _Baseline);
  EXPECT_LT(KRVLiveObjectCount(), before);
  EXPECT_EQ(zone->GetValue(value), S_OK);
  viaFacet = nullptr;
  base = nullptr;
  zone = nullptr;
}

TEST(StandInLifetimeTest, BackLinksAreWeakSoAnObjectCanLeaveWithoutUnlinkingIt) {
  const long baseline = KRVLiveObjectCount();
  auto set = KRVStandInObject::Create("Set.1", "KRVTPSSet");
  auto kept = KRVStandInObject::Create("Flatness.1", "KRVTPSFlatness");
  auto removed = KRVStandInObject::Create("Flatness.2", "KRVTPSFlatness");
  for (KRVStandInObject* annotation : {kept.get(), removed.get()}) {
    // The set holds its annotation, while the two links back to the set hold nothing; strong links
    // both ways would keep the two objects alive for good.
    set->Append(KRVStandInRole::Annotations, annotation);
    annotation->SetRelated(KRVStandInRole::Set, set.get());
    annotation->Append(KRVStandInRole::InSets, set.get());
  }
  ASSERT_EQ(kept->First(KRVStandInRole::Set), static_cast<KRVBaseUnknown*>(set.get()));

  // An annotation taken out of its set (undo, a model event) goes with its last holder.
  set->Unlink(KRVStandInRole::Annotations, KRVBaseUnknown_var(removed).get());
  // Unlink took away the set's hold, so the test's handle is the last one: of three objects two
  // are left.
  removed = nullptr;
  EXPECT_EQ(KRVLiveObjectCount(), baseline + 2);
  EXPECT_EQ(set->Related(KRVStandInRole::Annotations).size(), 1u);

  // The set goes too although its annotation still names it; the back-links read as nothing.
  set = nullptr;
  EXPECT_EQ(KRVLiveObjectCount(), baseline + 1);
  EXPECT_EQ(kept->First(KRVStandInRole::Set), nullptr);
  // The list keeps its entry for the set that has gone, with an empty handle in it, so code that
  // walks back-links has to test an entry before using it.
  const auto inSets = kept->Related(KRVStandInRole::InSets);
  ASSERT_EQ(inSets.size(), 1u);
  EXPECT_FALSE(inSets[0]);
  kept = nullptr;
  EXPECT_EQ(KRVLiveObjectCount(), baseline);
}

TEST(StandInLifetimeTest, AFacetRemovedWhileHeldStaysUsableUntilItsObjectGoes) {
  auto object = KRVStandInObject::Create("Flatness.1", "KRVTPSFlatness");
  ASSERT_EQ(object->AddFacet("KRVIVisProperties"), S_OK);
  // The braces matter: with parentheses around KRVBaseUnknown_var(object) the statement would be
  // parsed as the declaration of a function instead of a handle.
  KRVIVisProperties_var held{KRVBaseUnknown_var(object)};
  ASSERT_TRUE(held);
  object->RemoveFacet("KRVIVisProperties");
  EXPECT_FALSE(Answers(object.get(), "KRVIVisProperties"));
  // The pointer taken before still works (and, through it, the object it names).
  KRVVisPropertiesValues values;
  EXPECT_EQ(held->GetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0), S_OK);
  object = nullptr;
  // values was filled by GetProperty, which matters because SetProperty refuses values without a
  // show attribute. The facet held is what keeps the object reachable once the test's own handle
  // has gone.
  EXPECT_EQ(held->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0), S_OK);
}

// Objects given the same facets share what answers which interface: each still answers
// through its own facet, whatever the order of the facets, by constant or by run-time name, and
// a facet removed from one object leaves the others answering.
TEST(StandInLifetimeTest, ObjectsWithTheSameFacetsEachAnswerThroughTheirOwn) {
  auto first = KRVStandInObject::Create("Flatness.1", "KRVTPSFlatness");
  auto second = KRVStandInObject::Create("Flatness.2", "KRVTPSFlatness");
  auto reversed = KRVStandInObject::Create("Flatness.3", "KRVTPSFlatness");
  for (KRVStandInObject* object : {first.get(), second.get()}) {
    ASSERT_EQ(object->AddFacet("KRVITPSComponent"), S_OK);
    ASSERT_EQ(object->AddFacet("KRVIVisProperties"), S_OK);
  }
  // The same two facets in the opposite order, so a lookup by position taken over from the other
  // objects would give the wrong facet.
  ASSERT_EQ(reversed->AddFacet("KRVIVisProperties"), S_OK);
  ASSERT_EQ(reversed->AddFacet("KRVITPSComponent"), S_OK);

  // Show starts at 0, the first round writes 1 and the second 0, so both writes change something.
  // The second round also repeats the queries after the other objects have been asked.
  for (int round = 0; round < 2; ++round)
    for (KRVStandInObject* object : {first.get(), second.get(), reversed.get()}) {
      KRVIVisProperties_var properties{KRVBaseUnknown_var(object)};
      ASSERT_TRUE(properties) << object->Name();
      EXPECT_EQ(properties->GetImpl(), static_cast<KRVBaseUnknown*>(object));
      void* byName = nullptr;
      const std::string name = "KRVIVisProperties";
      ASSERT_EQ(object->QueryInterface(KRVInterfaceId(name), &byName), S_OK);
      EXPECT_EQ(byName, properties.get()) << object->Name();
      KRVReleaseInterface(byName);
      // The pointer is the object's own facet: a write through it changes that object only.
      KRVVisPropertiesValues values;
      values.SetShowAttr(1 - round);
      ASSERT_EQ(properties->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0),
                S_OK);
      EXPECT_EQ(object->ShowAttr(), 1 - round) << object->Name();
    }

  first->RemoveFacet("KRVIVisProperties");
  EXPECT_FALSE(Answers(first.get(), "KRVIVisProperties"));
  EXPECT_TRUE(Answers(first.get(), "KRVITPSComponent"));
  EXPECT_TRUE(Answers(second.get(), "KRVIVisProperties"));
  EXPECT_TRUE(Answers(reversed.get(), "KRVIVisProperties"));
}

// Show and display changes made inside an interaction are one undo step: undo puts them back,
// last first, records nothing new, and passes over an object that has gone meanwhile.
TEST(StandInLifetimeTest, ChangesOfAnInteractionAreUndoneTogether) {
  // The stack is static and no fixture resets it here; a step left by an earlier test would turn
  // up in Titles and answer the second undo.
  KRVFrmUndoStack::Clear();
  auto kept = KRVStandInObject::Create("Flatness.1", "KRVTPSFlatness");
  auto gone = KRVStandInObject::Create("Flatness.2", "KRVTPSFlatness");
  kept->SetShowAttr(1);  // outside an interaction: not undoable
  {
    KRVFrmTransactionScope interaction;
    KRVFrmTransaction::GetCurrent()->SetUndoTitle("Hide");
    // Show goes from 1 to 0 and then to 2. Undoing last first restores 0 and then 1, the value
    // expected; the opposite order would restore 1 and then 0.
    kept->SetShowAttr(0);
    kept->SetShowAttr(2);
    kept->SetDisplayEnabled(false);
    gone->SetShowAttr(1);
  }
  ASSERT_EQ(KRVFrmUndoStack::Titles(), std::vector<std::string>{"Hide"});
  gone = nullptr;
  EXPECT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  EXPECT_EQ(kept->ShowAttr(), 1);
  EXPECT_TRUE(kept->DisplayEnabled());
  // S_FALSE tells that nothing was left to undo: neither the undo just made nor the change before
  // the interaction is a step.
  EXPECT_EQ(KRVFrmUndoStack::Undo(), S_FALSE);
}

// A command's global undo that counts what it is told.
class CountingGlobalUndo final : public KRVCommandGlobalUndo {
 public:
  void AfterUndo() override { ++_Undone; }
  void AfterRedo() override { ++_Redone; }
  int _Undone = 0, _Redone = 0;
};

// An undone step is redone with the same changes and its global undo is told after both; a new
// step forgets the undone ones.
TEST(StandInLifetimeTest, AnUndoneStepIsRedoneUntilANewStepComes) {
  KRVFrmUndoStack::Clear();
  auto object = KRVStandInObject::Create("Flatness.1", "KRVTPSFlatness");
  auto told = KRVVar<CountingGlobalUndo>::Adopt(new CountingGlobalUndo);
  {
    KRVFrmTransactionScope interaction;
    KRVFrmTransaction::GetCurrent()->SetUndoTitle("Hide");
    // The second handle takes a reference of its own, while told keeps the one adopted from new,
    // so the counters can still be read after the transaction has been given the object.
    KRVFrmTransaction::GetCurrent()->SetGlobalUndo(KRVVar<KRVCommandGlobalUndo>(told.get()));
    object->SetShowAttr(1);
    object->SetDisplayEnabled(false);
  }
  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  EXPECT_EQ(object->ShowAttr(), 0);
  EXPECT_EQ(KRVFrmUndoStack::RedoTitles(), std::vector<std::string>{"Hide"});
  ASSERT_EQ(KRVFrmUndoStack::Redo(), S_OK);
  EXPECT_EQ(object->ShowAttr(), 1);
  EXPECT_FALSE(object->DisplayEnabled());
  EXPECT_EQ(KRVFrmUndoStack::Titles(), std::vector<std::string>{"Hide"});
  EXPECT_EQ(told->_Undone, 1);
  EXPECT_EQ(told->_Redone, 1);
  EXPECT_EQ(KRVFrmUndoStack::Redo(), S_FALSE);

  // Undone once more, so that there is a step to redo for the new interaction to discard.
  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  {
    KRVFrmTransactionScope interaction;
    object->SetShowAttr(2);
  }
  EXPECT_TRUE(KRVFrmUndoStack::RedoTitles().empty());
  EXPECT_EQ(KRVFrmUndoStack::Redo(), S_FALSE);
  KRVFrmUndoStack::Clear();
}

// An interface in neither list is not checked, so a facet added to a kind needs an entry in
// answers to be covered.
struct KindCase {
  const char* name;
  const char* path;
  std::vector<const char*> answers;
  std::vector<const char*> lacks;
};

// googletest finds this through the argument's type when it prints a parameter, which requires it
// to stand in the namespace of KindCase; without it the struct would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

// The scene fixture derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; a case gets a freshly built scene.
class StandInKindTest : public StandInModelTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StandInKindTest, EachKindAnswersExactlyItsFacets) {
  KRVStandInObject* object = Find(GetParam().path);
  ASSERT_TRUE(object);
  for (const char* name : GetParam().answers) EXPECT_TRUE(Answers(object, name)) << name;
  for (const char* name : GetParam().lacks) EXPECT_FALSE(Answers(object, name)) << name;
}

const KindCase kKinds[] = {
    {.name = "Part",
     .path = "Root/Part1",
     .answers = {"KRVIPrtPart", "KRVILinkableObject", "KRVITPSSetManager"},
     .lacks = {"KRVIPLMNavOccurrence", "KRVITPSComponent", "KRVIVisProperties"}},
    {.name = "Set",
     .path = "Root/Part1/Set.1",
     .answers = {"KRVIMBXSet", "KRVITPSSet", "KRVITPSComponent", "KRVIMBXSetVisuForDisplay",
                 "KRVIMBXSetVisu", "KRVITPSVisuUpdate"},
     .lacks = {"KRVIVisProperties", "KRVITPS", "KRVITPSView"}},
    {.name = "Tolerance",
     .path = "Root/Part1/Set.1/Flatness.1",
     .answers = {"KRVITPS", "KRVITPSComponent", "KRVITPSToleranceZone", "KRVIVisProperties",
                 "KRVITPSVisuUpdate", "KRVIRedrawEvent"},
     .lacks = {"KRVITPSDimensionLimits", "KRVIMBXDefaultAnnotation", "KRVITPSGeometry",
               "KRVIMBXSet"}},
    {.name = "Dimension",
     .path = "Root/Part1/Set.1/Dimension.1",
     .answers = {"KRVITPSDimensionLimits", "KRVITPSLinearDimension"},
     .lacks = {"KRVITPSAngularDimension", "KRVITPSToleranceZone"}},
    {.name = "View",
     .path = "Root/Part1/Set.1/View.1",
     .answers = {"KRVITPSView", "KRVIMBXView", "KRVIVisProperties", "KRVITPSComponent"},
     .lacks = {"KRVIMBXCapture", "KRVITPS"}},
    {.name = "LightSet",
     .path = "Root/LightSet.1",
     .answers = {"KRVITPSLightObject", "KRVITPSLightSet", "KRVIVisProperties"},
     .lacks = {"KRVITPSLight", "KRVIMBXSet"}},
    {.name = "LightSetWithDisplaySwitch",
     .path = "Root/Part1/LightSet.2",
     .answers = {"KRVIMBXSet", "KRVITPSSet", "KRVIMBXSetVisuForDisplay", "KRVIMBXSetVisu",
                 "KRVITPSVisuUpdate", "KRVITPSLightObject", "KRVITPSLightSet"},
     .lacks = {"KRVITPSLight", "KRVIVisProperties"}},
    {.name = "LightAnnotation",
     .path = "Root/LightSet.1/Light.1",
     .answers = {"KRVITPSLightObject", "KRVITPSLight"},
     .lacks = {"KRVITPSLightSet", "KRVITPS"}},
};

// The generator makes the case name part of the test name, ending in "/Part" for the first;
// googletest wants such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StandInKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInModelTest, DisplayCallsChangeStateAndAreJournaled) {
  KRVStandInObject* flatness = Find("Root/Part1/Set.1/Flatness.1");
  KRVIVisProperties_var properties(flatness);
  KRVVisPropertiesValues hide;
  hide.SetShowAttr(1);
  EXPECT_EQ(properties->SetProperty(hide, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0), S_OK);
  EXPECT_EQ(flatness->ShowAttr(), 1);
  // This refusal and the next leave no journal entry, as the single SetShow line expected below
  // confirms: three SetProperty calls, one entry.
  EXPECT_EQ(properties->SetProperty(hide, 3, KRVVisGeometryWhole, 0, 0), E_INVALIDARG);
  EXPECT_EQ(properties->SetProperty(KRVVisPropertiesValues(), KRVVisPropertyShow, 0, 0, 0),
            E_INVALIDARG)
      << "values without a show attribute";
  KRVVisPropertiesValues read;
  ASSERT_EQ(properties->GetProperty(read, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0), S_OK);
  int show = -1;
  EXPECT_EQ(read.GetShow(show), S_OK);
  EXPECT_EQ(show, 1);

  KRVITPSVisuUpdate_var update(flatness);
  EXPECT_EQ(update->Refresh(), S_OK);
  EXPECT_EQ(update->Update(true), S_OK);
  EXPECT_EQ(update->ShowNoShow(false), S_OK);
  // ShowNoShow(false) brings show from 1 back to 0 and is journaled under its own name rather than
  // as SetShow.
  EXPECT_EQ(flatness->ShowAttr(), 0);
  EXPECT_EQ(KRVIRedrawEvent_var(flatness)->Redraw(), S_OK);

  KRVStandInObject* set2 = Find("Root/Part1/Set.2");
  KRVIMBXSetVisuForDisplay_var display(set2);
  bool enabled = true;
  EXPECT_EQ(display->GetDisplayEnabled(enabled), S_OK);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(display->SetDisplayEnabled(true), S_OK);
  EXPECT_TRUE(set2->DisplayEnabled());
  KRVIMBXSetVisu_var visu(set2);
  EXPECT_EQ(visu->SetDisplay(true), S_OK);
  EXPECT_TRUE(set2->VisuDisplayed());
  EXPECT_EQ(visu->RefreshDisplay(true), S_OK);

  EXPECT_EQ(Journal("SetShow"), (std::vector<std::string>{"Flatness.1 1;7,0,0,0"}));
  EXPECT_EQ(Journal("Refresh"), (std::vector<std::string>{"Flatness.1"}));
  EXPECT_EQ(Journal("Update"), (std::vector<std::string>{"Flatness.1 true"}));
  EXPECT_EQ(Journal("ShowNoShow"), (std::vector<std::string>{"Flatness.1 0"}));
  EXPECT_EQ(Journal("Redraw"), (std::vector<std::string>{"Flatness.1"}));
  EXPECT_EQ(Journal("SetDisplayEnabled"), (std::vector<std::string>{"Set.2 true"}));
  EXPECT_EQ(Journal("SetVisuDisplay"), (std::vector<std::string>{"Set.2 true"}));
  EXPECT_EQ(Journal("SetVisuRefresh"), (std::vector<std::string>{"Set.2 true"}));
}

TEST_F(StandInModelTest, FailingOperationsAndNullItemsAreWhatTestsAskFor) {
  KRVStandInObject* set1 = Find("Root/Part1/Set.1");
  KRVIMBXSet_var set(set1);
  set1->SetFailing("GetViews");
  // A bogus non-null value shows that the failing getter really sets the pointer to null; it must
  // not be dereferenced.
  KRVITPSList* list = reinterpret_cast<KRVITPSList*>(1);
  EXPECT_EQ(set->GetViews(&list), E_FAIL);
  EXPECT_EQ(list, nullptr);
  set1->SetFailing("GetViews", false);
  EXPECT_EQ(set->GetViews(&list), S_OK);
  KRVTestNames(list);

  // A null entry is kept in the list: after Flatness.1 and Dimension.1 it has index 2, so Count
  // gives 3, Item(2) succeeds with null and Item(3) is out of range. Callers have to test the
  // item, not just the result.
  set1->Append(KRVStandInRole::Annotations, nullptr);
  ASSERT_EQ(set->GetAnnotations(&list), S_OK);
  auto held = KRVVar<KRVITPSList>::Adopt(list);
  unsigned int count = 0;
  held->Count(count);
  EXPECT_EQ(count, 3u);
  KRVBaseUnknown* item = reinterpret_cast<KRVBaseUnknown*>(1);
  EXPECT_EQ(held->Item(2, &item), S_OK);
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(held->Item(3, &item), E_INVALIDARG);

  KRVStandInObject* bare =
      _pScene->AddObject("Root/Part1/Set.1", "Bare", "KRVTPSText", {"KRVITPSComponent"});
  ASSERT_TRUE(bare);
  EXPECT_TRUE(Answers(bare, "KRVITPSComponent"));
  EXPECT_FALSE(Answers(bare, "KRVIVisProperties"));
  EXPECT_EQ(bare->AddFacet("KRVINoSuchInterface"), E_INVALIDARG);
  // S_FALSE is a success code: the facet is there already and is not added twice, so the single
  // RemoveFacet below is enough.
  EXPECT_EQ(bare->AddFacet("KRVITPSComponent"), S_FALSE);
  bare->RemoveFacet("KRVITPSComponent");
  EXPECT_FALSE(Answers(bare, "KRVITPSComponent"));
}

TEST_F(StandInModelTest, CaptureSortsItsElementsByKind) {
  KRVStandInScene& s = *_pScene;
  ASSERT_TRUE(s.AddGeometry("Root/Part1/Set.1", "Point.1"));
  // Capture.2 is built before Capture.1, which names it as an element; an unknown element makes
  // AddCapture refuse, as with Capture.3.
  ASSERT_TRUE(s.AddCapture("Root/Part1/Set.1", "Capture.2", {"Root/Part1/Set.1/Flatness.1"}));
  ASSERT_TRUE(s.AddCapture("Root/Part1/Set.1", "Capture.1",
                           {"Root/Part1/Set.1/Flatness.1", "Root/Part1/Set.1/View.1",
                            "Root/Part1/Set.1/Capture.2", "Root/Part1/Set.1/Point.1"}));
  EXPECT_EQ(s.AddCapture("Root/Part1/Set.1", "Capture.3", {"Root/Part1/Set.1/Nothing"}), nullptr);
  KRVIMBXCapture_var capture(Find("Root/Part1/Set.1/Capture.1"));
  KRVITPSList* list = nullptr;
  capture->GetAnnotations(&list);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"Flatness.1"}));
  capture->GetViews(&list);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"View.1"}));
  capture->GetSubCaptures(&list);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"Capture.2"}));
  capture->GetGeometries(&list);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"Point.1"}));
  KRVBaseUnknown* camera = nullptr;
  // No camera was set, which is reported as S_FALSE, a success code, so SUCCEEDED alone does not
  // tell whether camera may be used.
  EXPECT_EQ(capture->GetCamera(&camera), S_FALSE);
  EXPECT_EQ(camera, nullptr);
  // Capture.1 and Capture.2 are the two; the refused Capture.3 left no link behind on Flatness.1.
  EXPECT_EQ(Find("Root/Part1/Set.1/Flatness.1")->Related(KRVStandInRole::Captures).size(), 2u);

  // The geometry went to the set's constructed geometries, not its annotations.
  KRVIMBXSet_var set(Find("Root/Part1/Set.1"));
  set->GetGeometries(&list);
  EXPECT_EQ(KRVTestNames(list), (std::vector<std::string>{"Point.1"}));
}

}  // namespace
