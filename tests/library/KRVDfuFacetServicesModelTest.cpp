/*
 * Checks what the services read from the model: an object's kind, the sets, annotations, views and
 * captures under a root, the PLM object or working path a path leads to, and the view that holds
 * an annotation. The fixture builds the same scene for each test; a test adds what it needs, asks
 * with an object, a path or the editor's UI-active path, and compares names in order. S_FALSE
 * stands for no PLM object, E_UNEXPECTED for missing input or interfaces. Because the tests share
 * that scene, a change to the fixture can move their expected lists.
 */
#include <gtest/gtest.h>

#include "KRVDfuFacetServices.h"
#include "KRVDisplaySceneTest.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVIDMUPersistencySupportOwner.h"
#include "KRVStandInRoles.h"

namespace {

using Services = KRVDfuFacetServices;

// Root product with a set of its own and a part; the part holds an enabled set with two
// annotations, a geometry, an attribute, a view and a capture, a disabled set with one
// annotation, and a third enabled set that shares the flatness of the first. The host is not
// at the phase-2 UI level (that branch runs in its own process, see the cached-flag tests).
class KRVDfuFacetServicesModelTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddSet("Root", "RootSet");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    s.AddSet("Root/Part1", "Set.2", false);
    s.AddSet("Root/Part1", "Set.3");
    s.AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    s.AddDimension("Root/Part1/Set.1", "Dimension.1", 0, 1);
    s.AddGeometry("Root/Part1/Set.1", "Point.1");
    s.AddAnnotation("Root/Part1/Set.1", "Attribute.1", "KRVTPSAttribute", {"KRVITPSAttribute"});
    s.AddView("Root/Part1/Set.1", "View.1", {"Root/Part1/Set.1/Dimension.1"});
    s.AddCapture("Root/Part1/Set.1", "Capture.1", {"Root/Part1/Set.1/Flatness.1"});
    s.AddAnnotation("Root/Part1/Set.2", "Text.2");
    s.AddAnnotation("Root/Part1/Set.3", "Text.3");
    s.AddToSet("Root/Part1/Set.3", "Root/Part1/Set.1/Flatness.1");
    s.AddView("Root/Part1/Set.3", "View.3");
    KRVJournal::Clear();
  }
  KRVStandInObject* Part() { return Object("Root/Part1"); }
};

struct KindCase {
  const char* name;
  std::vector<const char*> facets;
  bool annotation;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class KRVDfuAnnotationKindTest : public KRVDfuFacetServicesModelTest,
                                 public ::testing::WithParamInterface<KindCase> {};

TEST_P(KRVDfuAnnotationKindTest, IsAnnotationExcludesContainersAndHelpers) {
  std::vector<std::string> facets(GetParam().facets.begin(), GetParam().facets.end());
  ASSERT_TRUE(Scene().AddObject("Root/Part1/Set.1", "Probe", "KRVTPSProbe", facets));
  EXPECT_EQ(Services::IsAnnotation(Var("Root/Part1/Set.1/Probe")), GetParam().annotation);
}

// An annotation answers KRVITPSComponent and none of the excluding interfaces. Apart from
// NoComponent, each refused case adds a single interface to KRVITPSComponent, so the refusal can
// only come from that one. A new excluded kind needs its own row.
const KindCase kKinds[] = {
    {.name = "Component", .facets = {"KRVITPSComponent"}, .annotation = true},
    {.name = "NoComponent", .facets = {"KRVITPS", "KRVIVisProperties"}, .annotation = false},
    {.name = "View", .facets = {"KRVITPSComponent", "KRVITPSView"}, .annotation = false},
    {.name = "Capture", .facets = {"KRVITPSComponent", "KRVIMBXCapture"}, .annotation = false},
    {.name = "Attribute", .facets = {"KRVITPSComponent", "KRVITPSAttribute"}, .annotation = false},
    {.name = "RestrictedArea",
     .facets = {"KRVITPSComponent", "KRVITPSRestrictedArea"},
     .annotation = false},
    {.name = "Set", .facets = {"KRVITPSComponent", "KRVIMBXSet"}, .annotation = false},
    {.name = "NonDisplayed",
     .facets = {"KRVITPSComponent", "KRVITPSNonDisplayed"},
     .annotation = false},
    {.name = "DimVisu", .facets = {"KRVITPSComponent", "KRVITPSDimVisu"}, .annotation = false},
    {.name = "Geometry", .facets = {"KRVITPSComponent", "KRVITPSGeometry"}, .annotation = false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, KRVDfuAnnotationKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KRVDfuFacetServicesModelTest, DefaultAnnotationsAreTheOnesWithTheirMarker) {
  Scene().AddAnnotation("Root/Part1/Set.1", "Default.1", "KRVTPSText",
                        {"KRVIMBXDefaultAnnotation"});
  EXPECT_TRUE(Services::IsDefaultAnnotation(Var("Root/Part1/Set.1/Default.1")));
  EXPECT_FALSE(Services::IsDefaultAnnotation(Var("Root/Part1/Set.1/Flatness.1")));
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(KRVDfuFacetServicesModelTest, AnnotationsOfVisibleSetsAreListedOnceInSetOrder) {
  KRVListValKRVBaseUnknown_var annotations;
  annotations.Append(Var("Root/Part1/Set.3/Text.3"));  // earlier content takes part
  ASSERT_EQ(Services::ListAnnotationsOfVisibleSets(Part(), annotations), S_OK);
  // Set.1: annotations then geometries, without the attribute; Set.2 is disabled; Set.3 adds
  // what Set.1 and the earlier content did not already give.
  EXPECT_EQ(Names(annotations), (Strings{"Text.3", "Flatness.1", "Dimension.1", "Point.1"}));
  EXPECT_EQ(Journal({"ListSets"}), (Strings{"ListSets Part1 1,0,0,0"}));

  // A root whose only set is disabled leaves the list unchanged.
  Scene().AddPart("Root", "Part2");
  Scene().AddSet("Root/Part2", "Off", false);
  Scene().AddAnnotation("Root/Part2/Off", "Hidden.1");
  ASSERT_EQ(Services::ListAnnotationsOfVisibleSets(Object("Root/Part2"), annotations), S_OK);
  EXPECT_EQ(annotations.Size(), 4);

  // A null root is an error here, whereas ListAllSets takes it as a root without sets.
  EXPECT_EQ(Services::ListAnnotationsOfVisibleSets(nullptr, annotations), E_UNEXPECTED);
  EXPECT_EQ(Diagnostics(), 1u);
}

TEST_F(KRVDfuFacetServicesModelTest, BadSetsAndItemsAreSkippedWithADiagnostic) {
  Part()->Append(KRVStandInRole::Sets, nullptr);  // dropped by the set listing itself
  Object("Root/Part1/Set.3")->Append(KRVStandInRole::Annotations, nullptr);
  KRVListValKRVBaseUnknown_var annotations;
  ASSERT_EQ(Services::ListAnnotationsOfVisibleSets(Part(), annotations), S_OK);
  EXPECT_EQ(Names(annotations), (Strings{"Flatness.1", "Dimension.1", "Point.1", "Text.3"}));
  EXPECT_EQ(Diagnostics(), 1u) << "the null annotation";
}

TEST_F(KRVDfuFacetServicesModelTest, CapturesAndViewsOfVisibleSetsAreAppendedAsTheyCome) {
  Scene().AddCapture("Root/Part1/Set.2", "Capture.2");
  Scene().AddView("Root/Part1/Set.2", "View.2");  // of the disabled set: not listed
  Object("Root/Part1/Set.3")->Append(KRVStandInRole::Captures, nullptr);
  KRVListValKRVBaseUnknown_var objects;
  // View.1 is put in beforehand to show that duplicates are kept here: it appears twice in the
  // result, unlike an annotation in ListAnnotationsOfVisibleSets.
  objects.Append(Var("Root/Part1/Set.1/View.1"));
  ASSERT_EQ(Services::ListCapturesAndViewsOfVisibleSets(Part(), objects), S_OK);
  EXPECT_EQ(Names(objects), (Strings{"View.1", "Capture.1", "View.1", "View.3"}));
  EXPECT_EQ(Diagnostics(), 1u) << "the null capture";
  EXPECT_EQ(Services::ListCapturesAndViewsOfVisibleSets(nullptr, objects), E_UNEXPECTED);
}

TEST_F(KRVDfuFacetServicesModelTest, SetListsAreReplacedAndANullRootGivesNone) {
  KRVListValKRVBaseUnknown_var sets;
  // Gives the list some content, so that the empty result shows it was emptied and not just left
  // alone.
  sets.Append(Var("Root/Part1/Set.1/Flatness.1"));
  ASSERT_EQ(Services::ListAllSets(nullptr, sets, true), S_OK);
  EXPECT_TRUE(sets.IsEmpty());
  // An item of the set manager's list that is no annotation set is left out.
  Part()->Append(KRVStandInRole::Sets, Object("Root/Part1/Set.1/Flatness.1"));
  ASSERT_EQ(Services::ListDirectSets(Part(), sets, true), S_OK);
  // Disabled Set.2 is in the list: listing sets does not look at the display switch, while the
  // visible-set listings above skip it.
  EXPECT_EQ(Names(sets), (Strings{"Set.1", "Set.2", "Set.3"}));
  ASSERT_EQ(Services::ListAllSets(Object("Root"), sets, false), S_OK);
  EXPECT_EQ(Names(sets), (Strings{"RootSet"})) << "outside phase 2, the root's own sets";
  ASSERT_EQ(Services::ListAllSets(Object("Root/Part1/Set.1/Flatness.1"), sets, false), S_OK);
  EXPECT_TRUE(sets.IsEmpty()) << "no set manager";
  EXPECT_TRUE(Journal({"GetAnnotSetsFromCtx"}).empty());
}

TEST_F(KRVDfuFacetServicesModelTest, ObjectsToDisplayAreTheLeafOrTheDirectSets) {
  struct Case {
    const char* path;
    Strings objects;
    const char* plm;
  };
  // A path ending in a set, annotation or view gives that leaf itself; one ending in a part or
  // product gives its direct sets. The PLM object is found on the same path: Part1 for the rows
  // that lie below the part.
  const Case cases[] = {
      {"Root/Part1/Set.1/Flatness.1", {"Flatness.1"}, "Part1"},
      {"Root/Part1/Set.2", {"Set.2"}, "Part1"},
      {"Root/Part1/Set.1/View.1", {"View.1"}, "Part1"},
      {"Root/Part1", {"Set.1", "Set.2", "Set.3"}, "Part1"},
      {"Root", {"RootSet"}, "Root"},
  };
  for (const Case& c : cases) {
    KRVBaseUnknown_var plm;
    KRVListValKRVBaseUnknown_var objects;
    ASSERT_EQ(
        Services::GetObjectsToEnableOrDisableDisplay(Scene().MakePath(c.path), false, plm, objects),
        S_OK)
        << c.path;
    EXPECT_EQ(Names(objects), c.objects) << c.path;
    EXPECT_EQ(KRVStandInScene::NameOf(plm), c.plm) << c.path;
  }

  // A product without sets yields nothing; a path that stands for no PLM object leaves the
  // list alone.
  Scene().AddProduct("", "Empty");
  Scene().AddObject("", "Loose", "KRVThing", {"KRVITPSComponent"});
  KRVListValKRVBaseUnknown_var objects;
  // An entry put in first shows that this service adds to the list, while the set listings replace
  // it.
  objects.Append(Var("Root"));
  KRVBaseUnknown_var plm;
  ASSERT_EQ(
      Services::GetObjectsToEnableOrDisableDisplay(Scene().MakePath("Empty"), true, plm, objects),
      S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(plm), "Empty");
  EXPECT_EQ(Names(objects), (Strings{"Root"}));
  // The handle still holds Empty from the call before. Clearing it keeps the null check below from
  // depending on whether the service resets its output.
  plm = nullptr;
  ASSERT_EQ(
      Services::GetObjectsToEnableOrDisableDisplay(Scene().MakePath("Loose"), true, plm, objects),
      S_OK);
  EXPECT_FALSE(plm);
  EXPECT_EQ(Names(objects), (Strings{"Root"}));

  EXPECT_EQ(Services::GetObjectsToEnableOrDisableDisplay(nullptr, true, plm, objects),
            E_UNEXPECTED);
  auto empty = KRVPathElement_var::Adopt(new KRVPathElement);
  EXPECT_EQ(Services::GetObjectsToEnableOrDisableDisplay(empty, true, plm, objects), E_UNEXPECTED);
  EXPECT_EQ(Diagnostics(), 2u);
}

TEST_F(KRVDfuFacetServicesModelTest, PLMObjectOfAPathFollowsThePartAndOccurrenceRules) {
  KRVStandInScene& s = Scene();
  s.AddRepOccurrence("Root/Part1", "Rep");
  s.AddObject("Root/Part1/Rep", "Body", "KRVBody");
  s.AddRepOccurrence("Root", "RootRep");
  s.AddObject("Root/RootRep", "Body", "KRVBody");
  s.AddProduct("", "PLMOfPart");
  s.AddPart("", "Lone");
  s.AddObject("", "NotLinkable", "KRVNakedPart", {"KRVIPrtPart"});
  struct Case {
    const char* path;
    HRESULT hr;
    const char* plm;
  };
  // The order of the rules shows in the first rows: Body under Part1 gives Rep, although a part
  // and a product lie above it, and Body under RootRep gives RootRep rather than Root. Set.1 has
  // no representation on its path, so its part answers.
  const Case before[] = {
      {"Root/Part1/Rep/Body", S_OK, "Rep"},    // representation occurrence
      {"Root/RootRep/Body", S_OK, "RootRep"},  // before the product occurrence
      {"Root/Part1/Set.1", S_OK, "Part1"},     // linkable object outside phase 2
      {"Root", S_OK, "Root"},                  // product occurrence
      {"NotLinkable", S_FALSE, ""},            // a part that cannot be linked
  };
  for (const Case& c : before) {
    KRVBaseUnknown_var plm;
    EXPECT_EQ(Services::GetPLMObject(s.MakePath(c.path), plm), c.hr) << c.path;
    EXPECT_EQ(KRVStandInScene::NameOf(plm), c.plm) << c.path;
  }

  // The linkable component's answer comes first.
  KRVJournal::Clear();
  // Part1 answered for itself before. With a link the component's answer replaces it, although the
  // path is the same, and the journal shows the component instantiated once for the call.
  ASSERT_TRUE(s.LinkPLMObject("Root/Part1", "PLMOfPart"));
  KRVBaseUnknown_var plm;
  EXPECT_EQ(Services::GetPLMObject(s.MakePath("Root/Part1/Set.1"), plm), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(plm), "PLMOfPart");
  EXPECT_EQ(Journal({"InstantiateComponent"}),
            (Strings{"InstantiateComponent KRVPLMLinkable KRVIPLMLinkable"}));

  // Without the component a part gives no answer at all.
  s.RemoveNamedComponent("KRVPLMLinkable");
  plm = nullptr;
  // A missing component is a failure, E_UNEXPECTED with a diagnostic. A part that cannot be
  // linked, such as NotLinkable, gave S_FALSE instead.
  EXPECT_EQ(Services::GetPLMObject(s.MakePath("Lone"), plm), E_UNEXPECTED);
  EXPECT_FALSE(plm);
  EXPECT_EQ(Diagnostics(), 1u);
}

TEST_F(KRVDfuFacetServicesModelTest, DMUValidationGivesItsOneObject) {
  KRVStandInScene& s = Scene();
  s.AddObject("", "Session", "KRVSession");
  s.AddObject("Session", "Thing", "KRVThing");
  s.AddObject("", "Other", "KRVThing");
  // Pair holds two objects, so it names no single answer; Lookalike has one object but the wrong
  // class; Single below them gives Other.
  s.AddDMUValidation("Session", "Pair", {"Root", "Other"});
  s.AddObject("Session/Pair", "Below", "KRVThing");
  s.AddDMUValidation("Session/Pair/Below", "Lookalike", {"Root"}, "KRVAnotherOwner");
  s.AddDMUValidation("Session/Pair/Below/Lookalike", "Single", {"Other"});
  s.AddObject("Session/Pair/Below/Lookalike/Single", "Leaf", "KRVThing");

  // The owner with two objects is reported and passed over; the look-alike class is ignored.
  KRVBaseUnknown_var plm;
  EXPECT_EQ(Services::GetPLMObject(s.MakePath("Session/Pair/Below/Lookalike/Single/Leaf"), plm),
            S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(plm), "Other");
  // The one diagnostic is for Pair, which shows that the walk visits it although Single answers.
  // Lookalike is passed over silently.
  EXPECT_EQ(Diagnostics(), 1u);

  plm = nullptr;
  EXPECT_EQ(Services::GetPLMObject(s.MakePath("Session/Thing"), plm), S_FALSE);
  EXPECT_FALSE(plm);
}

// The DMU validation's owner interface answered by an extension of the validation's type, as a
// host may do: the interface pointer's own class is the extension's.
class DMUOwnerExtension : public KRVExtension<KRVIDMUPersistencySupportOwner> {
 public:
  using KRVExtension<KRVIDMUPersistencySupportOwner>::KRVExtension;
  // The function-local static is built at the first call and the same object is returned from then
  // on, so the registration and GetMetaObject share one description. The list in braces names the
  // type that is extended.
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta("DMUOwnerExtension", KRVClassKind::TypeExtension,
                                    &KRVBaseUnknown::MetaObject(),
                                    {"PCCMemDMUValidationValidation"}, "Tests");
    return meta;
  }
  // A caller that asks the interface pointer for its class gets DMUOwnerExtension, not
  // PCCMemDMUValidationValidation. That is the case under test.
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  HRESULT GetObjects(KRVListValKRVBaseUnknown_var& objects) override {
    // The extension keeps no objects of its own: it reads those appended to the extended object
    // and adds them to the caller's list.
    for (const KRVBaseUnknown_var& object :
         KRVStandInObject::From(GetExtendedObject())->Related(KRVStandInRole::Objects))
      objects.Append(object);
    return S_OK;
  }
};

KRVBaseUnknown* CreateBOADMUOwnerExtension(KRVBaseUnknown* object) {
  return new DMUOwnerExtension(object);
}

TEST_F(KRVDfuFacetServicesModelTest, DMUWalkReadsTheOwnersClassSkipsNullsAndLeavesThePathAlone) {
  KRVStandInScene& s = Scene();
  s.AddObject("", "Other", "KRVThing");
  KRVStandInObject* extended = s.AddObject("", "Validation", "PCCMemDMUValidationValidation");
  extended->Append(KRVStandInRole::Objects, Object("Other"));
  KRVExtensionRegistration entry(DMUOwnerExtension::MetaObject(), "KRVIDMUPersistencySupportOwner",
                                 "CreateBOADMUOwnerExtension", &CreateBOADMUOwnerExtension);
  KRVBaseUnknown_var plm;
  EXPECT_EQ(Services::GetPLMObject(s.MakePath("Validation"), plm), S_OK)
      << "an owner answered by an extension is recognised by its object's class";
  EXPECT_EQ(KRVStandInScene::NameOf(plm), "Other");

  // A null element above the owner does not end the walk, and the caller's walk of its path
  // stays where it was.
  s.AddDMUValidation("", "Single", {"Other"});
  s.AddObject("Single", "Leaf", "KRVThing");
  KRVPathElement_var path = s.MakePath("Single/Leaf");
  path->AddFatherElement(nullptr);
  path->InitToLeafElement();
  // The caller's walk is advanced by one step, from the leaf, before the service is called. Single
  // coming next afterwards shows that the service did not move the position.
  ASSERT_EQ(path->NextFatherElement(), static_cast<KRVBaseUnknown*>(Object("Single/Leaf")));
  plm = nullptr;
  EXPECT_EQ(Services::GetPLMObject(path, plm), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(plm), "Other");
  EXPECT_EQ(path->NextFatherElement(), static_cast<KRVBaseUnknown*>(Object("Single")));
  // Unlike a null annotation or view in a list, a null path element is skipped without a
  // diagnostic.
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(KRVDfuFacetServicesModelTest, RootPLMObjectIsTheTopOccurrenceThenDMUThenPart) {
  KRVStandInScene& s = Scene();
  s.AddProduct("Root", "Sub");
  s.AddPart("Root/Sub", "Part2");
  s.AddObject("", "Session", "KRVSession");
  // The validation refers to Sub, itself below Root, so a root answer of Sub shows that the
  // owner's object is returned as it is.
  s.AddDMUValidation("Session", "Validation", {"Root/Sub"});
  s.AddPart("Session/Validation", "Part3");
  s.AddObject("", "Loose", "KRVThing");
  struct Case {
    const char* active;
    HRESULT hr;
    const char* root;
    const char* plm;  // what GetPLMObject answers for the same UI-active path
  };
  // The two answers for one active path differ: for Root/Sub/Part2 the root is the topmost
  // occurrence, Root, while GetPLMObject gives the part Part2. Part3 has no occurrence above it,
  // so the validation's object Sub is the root.
  const Case cases[] = {
      {"Root/Sub/Part2", S_OK, "Root", "Part2"},
      {"Session/Validation/Part3", S_OK, "Sub", "Part3"},
      {"Root/Part1", S_OK, "Root", "Part1"},
      {"Loose", S_FALSE, "", ""},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(s.SetUIActivePath(c.active), S_OK);
    KRVBaseUnknown_var plm;
    EXPECT_EQ(Services::GetRootPLMObject(s.Editor(), plm), c.hr) << c.active;
    EXPECT_EQ(KRVStandInScene::NameOf(plm), c.root) << c.active;
    plm = nullptr;
    EXPECT_EQ(Services::GetPLMObject(s.Editor(), plm), c.hr) << c.active;
    EXPECT_EQ(KRVStandInScene::NameOf(plm), c.plm) << c.active;
  }
  // A part without occurrence or DMU above it: the part rules.
  s.AddPart("", "Lone");
  ASSERT_EQ(s.SetUIActivePath("Lone"), S_OK);
  KRVBaseUnknown_var plm;
  EXPECT_EQ(Services::GetRootPLMObject(s.Editor(), plm), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(plm), "Lone");

  EXPECT_EQ(Services::GetRootPLMObject(nullptr, plm), E_UNEXPECTED);
  // The cast selects the editor overload; a bare nullptr would fit the path overload too.
  EXPECT_EQ(Services::GetPLMObject(static_cast<KRVFrmEditor*>(nullptr), plm), E_UNEXPECTED);
}

TEST_F(KRVDfuFacetServicesModelTest, WorkingPathIsCutAtPartRepresentationOccurrenceOrDMU) {
  KRVStandInScene& s = Scene();
  s.AddRepOccurrence("Root", "Rep");
  s.AddObject("Root/Rep", "Body", "KRVBody");
  s.AddRepOccurrence("Root/Part1", "PartRep");
  s.AddObject("Root/Part1/PartRep", "Body", "KRVBody");
  s.AddObject("", "Session", "KRVSession");
  s.AddObject("Session", "Folder", "KRVFolder");
  s.AddDMUValidation("Session/Folder", "Validation", {"Root"});
  s.AddObject("Session/Folder/Validation", "Inside", "KRVThing");
  s.AddObject("", "Loose", "KRVThing");
  // The walk stops at the first owner, even one that holds two objects.
  s.AddDMUValidation("", "Pair", {"Root", "Loose"});
  // Single alone would give a path. Having it below Pair shows that no second owner is tried,
  // while GetPLMObject passes over such a pair.
  s.AddDMUValidation("Pair", "Single", {"Root"});
  struct Case {
    const char* active;
    Strings working;
  };
  // The cut keeps the elements from the top to the part or representation occurrence and drops the
  // rest: Set.1 and Flatness.1 go. For a validation the owner is replaced by its object, so
  // Validation and Inside become Root after Session and Folder.
  const Case cases[] = {
      {"Root/Part1/Set.1/Flatness.1", {"Root", "Part1"}},
      {"Root/Rep/Body", {"Root", "Rep"}},
      {"Root/Part1/PartRep/Body", {"Root", "Part1"}},  // the part comes first
      {"Root/Part1", {"Root", "Part1"}},
      {"Root", {"Root"}},
      {"Session/Folder/Validation/Inside", {"Session", "Folder", "Root"}},
      {"Loose", {}},
      {"Pair/Single", {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(s.SetUIActivePath(c.active), S_OK);
    // Starts as a value that is no path, so a null afterwards must have been written by the
    // service. If the output were left unset, Adopt would take 1 for a real path.
    KRVPathElement* raw = reinterpret_cast<KRVPathElement*>(1);
    ASSERT_EQ(Services::GetWorkingUIActivePath(s.Editor(), &raw), S_OK) << c.active;
    auto working = KRVPathElement_var::Adopt(raw);
    Strings names;
    if (working)
      for (const KRVBaseUnknown_var& e : working->Elements())
        names.push_back(KRVStandInScene::NameOf(e));
    EXPECT_EQ(names, c.working) << c.active;
  }
  EXPECT_EQ(Services::GetWorkingUIActivePath(s.Editor(), nullptr), E_UNEXPECTED);
  KRVPathElement* raw = reinterpret_cast<KRVPathElement*>(1);
  EXPECT_EQ(Services::GetWorkingUIActivePath(nullptr, &raw), E_UNEXPECTED);
  // Even when the editor is missing the output is reset, so a caller is not left with the old
  // value.
  EXPECT_EQ(raw, nullptr);
}

TEST_F(KRVDfuFacetServicesModelTest, ViewOfAnnotationIsTheFirstViewOfItsSetHoldingIt) {
  KRVStandInScene& s = Scene();
  // View.2 also holds Dimension.1 but comes after View.1, so the list order decides which view is
  // returned for it.
  s.AddView("Root/Part1/Set.1", "View.2",
            {"Root/Part1/Set.1/Flatness.1", "Root/Part1/Set.1/Dimension.1"});
  KRVBaseUnknown_var view = Var("Root");
  ASSERT_EQ(Services::GetViewOfAnnotation(Var("Root/Part1/Set.1/Dimension.1"), view), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(view), "View.1");
  ASSERT_EQ(Services::GetViewOfAnnotation(Var("Root/Part1/Set.1/Flatness.1"), view), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(view), "View.2");
  // No view holds Text.2. That is S_OK with an emptied handle, which still held View.2 from the
  // call before.
  ASSERT_EQ(Services::GetViewOfAnnotation(Var("Root/Part1/Set.2/Text.2"), view), S_OK);
  EXPECT_FALSE(view);

  // A null view in the set's list is reported and passed over.
  Object("Root/Part1/Set.1")->Append(KRVStandInRole::Views, nullptr);
  // View.3 stands after the null and is the one view of this list that holds Text.1, so finding it
  // proves the search goes past the null.
  Object("Root/Part1/Set.1")->Append(KRVStandInRole::Views, Object("Root/Part1/Set.3/View.3"));
  s.AddAnnotation("Root/Part1/Set.1", "Text.1");
  s.AddToView("Root/Part1/Set.3/View.3", "Root/Part1/Set.1/Text.1");
  ASSERT_EQ(Services::GetViewOfAnnotation(Var("Root/Part1/Set.1/Text.1"), view), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(view), "View.3");
  EXPECT_EQ(Diagnostics(), 1u);

  EXPECT_EQ(Services::GetViewOfAnnotation(KRVBaseUnknown_var(), view), E_UNEXPECTED);
  EXPECT_EQ(Services::GetViewOfAnnotation(Var("Root/Part1/Set.1"), view), E_UNEXPECTED)
      << "a set is no annotation";
  s.AddObject("", "Orphan", "KRVTPSText", {"KRVITPS"});
  EXPECT_EQ(Services::GetViewOfAnnotation(Var("Orphan"), view), E_UNEXPECTED) << "no set";
}

TEST_F(KRVDfuFacetServicesModelTest, AViewHasAnnotationsWhenItsListHoldsAny) {
  KRVITPSView_var full(Object("Root/Part1/Set.1/View.1"));
  KRVITPSView_var empty(Object("Root/Part1/Set.3/View.3"));
  KRVITPSView_var none;
  EXPECT_TRUE(Services::IsThereAnyAnnotUnderView(full));
  EXPECT_FALSE(Services::IsThereAnyAnnotUnderView(empty));
  EXPECT_FALSE(Services::IsThereAnyAnnotUnderView(none));
  Object("Root/Part1/Set.1/View.1")->SetFailing("GetElements");
  EXPECT_FALSE(Services::IsThereAnyAnnotUnderView(full));
  // The four calls leave one diagnostic between them. An empty view, a missing view and a failing
  // list all come back as false, so the return value alone cannot tell them apart.
  EXPECT_EQ(Diagnostics(), 1u);
}

TEST_F(KRVDfuFacetServicesModelTest, ApplyReleaseReleasesEveryPointerAndKeepsTheList) {
  KRVListPtrKRVBaseUnknown list;
  // The scene's objects are alive already, so the counts are compared with this start value and
  // not with 0.
  const long before = KRVLiveObjectCount();
  // Detach hands the handle's reference to the raw pointer in the list, making ApplyRelease the
  // one that has to drop it.
  list.Append(KRVStandInObject::Create("Temporary.1", "KRVThing").Detach());
  list.Append(nullptr);
  KRVStandInObject* shared = Object("Root");
  // The extra reference is the one ApplyRelease takes away; without it the release would use up a
  // reference the scene relies on.
  shared->AddRef();
  list.Append(shared);
  ASSERT_EQ(KRVLiveObjectCount(), before + 1);
  Services::ApplyRelease(list);
  EXPECT_EQ(KRVLiveObjectCount(), before);
  // The entries stay, but the first one now points to an object that is gone, so the list must not
  // be used to reach it.
  EXPECT_EQ(list.Size(), 3);
}

}  // namespace
