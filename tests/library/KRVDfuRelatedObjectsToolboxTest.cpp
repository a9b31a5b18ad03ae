/*
 * Checks how annotations related to a picked object are found, turned into tooltips and shown or
 * hidden, and how paths are rerouted and placements composed. One fixture builds a small scene
 * with an ordinary and a light product; the tests hand paths into it to static toolbox functions,
 * then compare the returned lists, show attributes and journal entries. The journal records which
 * services were asked and in what order, so it is cleared once the scene stands. Tests that need a
 * pick in a window must call MakeViewer first, because the current layout is static state that
 * TearDown resets.
 */
#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVDfuFacetServices.h"
#include "KRVDfuPathElementToolbox.h"
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmLayout.h"
#include "KRVGraphicPathElement.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTooltipItem.h"

namespace {

// An ordinary context (product Root, sets Set.1 enabled and Set.2 disabled) and a light one
// (product LRoot with a light set). The hole of each is tied to two annotations.
class RelatedObjectsToolboxTest : public KRVDisplaySceneTest {
 protected:
  // Both holes are tied to their annotations by two TTRS objects each, so a lookup from a hole has
  // two results to find. Text.1 alone gets the group interface, and among the annotations of the
  // ordinary product it alone is a tooltip provider; several tests depend on these differences.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddSet("Root", "Set.1");
    s.AddTolerance("Root/Set.1", "Flatness.1", 0.1);
    s.AddAnnotation("Root/Set.1", "Text.1", "KRVTPSText",
                    {"KRVITPSGroupMembers", "KRVI3DMTooltipItemProvider"});
    s.AddAnnotation("Root/Set.1", "Text.3");
    s.AddGeometry("Root/Set.1", "Hole");
    s.AddSet("Root", "Set.2", false);
    s.AddAnnotation("Root/Set.2", "Text.2");
    s.AddTTRS("Root/Set.1/Flatness.1", "TTRS.1", {"Root/Set.1/Hole"});
    s.AddTTRS("Root/Set.1/Text.1", "TTRS.2", {"Root/Set.1/Hole"});
    Object("Root/Set.1/Text.1")->Append(KRVStandInRole::GroupMembers, Object("Root/Set.1/Text.3"));
    // A null group member, there so that GetAttachedAnnotations has something to report and skip.
    Object("Root/Set.1/Text.1")->Append(KRVStandInRole::GroupMembers, nullptr);

    s.AddProduct("", "LRoot");
    s.AddLightSet("LRoot", "LSet");
    s.AddAnnotation("LRoot/LSet", "LText", "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
    s.AddAnnotation("LRoot/LSet", "LPlain");
    s.AddGeometry("LRoot/LSet", "LHole");
    s.AddTTRS("LRoot/LSet/LText", "LTTRS.1", {"LRoot/LSet/LHole"});
    s.AddTTRS("LRoot/LSet/LPlain", "LTTRS.2", {"LRoot/LSet/LHole"});
    KRVJournal::Clear();
  }
  void TearDown() override {
    // The current layout outlives a test unless it is reset, and APickWithoutAWindowIsAnError
    // needs to start without one.
    KRVFrmLayout::SetCurrentLayout(nullptr);
    KRVDisplaySceneTest::TearDown();
  }

  // A current layout whose window shows a 3D viewer.
  void MakeViewer() {
    auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", viewer, nullptr));
    auto layout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
    layout->AddWindow(window);
    KRVFrmLayout::SetCurrentLayout(layout);
  }
  // A pick in a viewer of the objects of `path`, each drawn by a representation.
  KRVPathElement_var Pick(std::string_view path) {
    // The identifiers follow path order in steps of ten: for LRoot/LSet/LHole they are 10, 20 and
    // 30. They are stored on the scene objects and not in the path, so they are still there for
    // later paths of the same test.
    KRVPathElement_var plain = Scene().MakePath(path);
    int id = 1;
    for (const KRVBaseUnknown_var& element : plain->Elements())
      KRVStandInObject::From(element.get())->SetValue("RepId", 10 * id++);
    return KRVPathElement_var::Adopt(new KRVGraphicPathElement(plain->Elements()));
  }
};

TEST_F(RelatedObjectsToolboxTest, RelatedAnnotationsComeFromTheTTRSServicesOfTheContext) {
  // The same list goes through both calls, so the second expectation also proves that earlier
  // results are kept in front of the new ones.
  KRVListValKRVBaseUnknown_var found;
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(Scene().MakePath("Root/Set.1/Hole"),
                                                               found),
            S_OK);
  EXPECT_EQ(Names(found), (Strings{"Flatness.1", "Text.1"}));
  // Light context: the light services, within the product occurrence; appended to what is there.
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(Scene().MakePath("LRoot/LSet/LHole"),
                                                               found),
            S_OK);
  EXPECT_EQ(Names(found), (Strings{"Flatness.1", "Text.1", "LText", "LPlain"}));
  // Asking for SetTTRSPathContext as well proves that neither call set a path context. The light
  // entry names LRoot as the occurrence, while the ordinary one leaves that place empty.
  EXPECT_EQ(
      Journal({"GetLinkedAnnotations", "SetTTRSPathContext"}),
      (Strings{"GetLinkedAnnotations TPS 1 Hole;;-", "GetLinkedAnnotations MBX 56 LHole;LRoot;-"}));
}

TEST_F(RelatedObjectsToolboxTest, AGeometryReachedThroughAPathObjectGivesTheServicesItsContext) {
  Scene().AddObject("Root", "Body", "KRVBody");
  // The facet and the related object together make the hole lead to Body. The journal must then
  // show the context being set with Body before the annotations are asked for; the other order
  // would fail the comparison.
  Object("Root/Set.1/Hole")->AddFacet("KRVIPathAccess");
  Object("Root/Set.1/Hole")->SetRelated(KRVStandInRole::PathObject, Object("Root/Body"));
  KRVListValKRVBaseUnknown_var found;
  KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(Scene().MakePath("Root/Set.1/Hole"), found);
  EXPECT_EQ(Journal({"GetLinkedAnnotations", "SetTTRSPathContext"}),
            (Strings{"SetTTRSPathContext MBX 0 KRVStandInTTRSServices;Body;list",
                     "GetLinkedAnnotations TPS 1 Hole;;-"}));
  EXPECT_EQ(found.Size(), 2);
}

TEST_F(RelatedObjectsToolboxTest, WithoutAContextOrServicesNothingIsFound) {
  Scene().AddObject("", "Loose", "KRVThing");
  KRVListValKRVBaseUnknown_var found;
  // No PLM object: nothing found, no error.
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(Scene().MakePath("Loose"), found),
            S_OK);
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(nullptr, found), E_UNEXPECTED);
  // Removed after the first two calls, so that their results do not depend on the missing
  // component. The path used next is one that finds two annotations in an intact scene.
  Scene().RemoveComponent(KRVComponentFamily::TPS, KRVTPSTTRSServicesComponent);
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(Scene().MakePath("Root/Set.1/Hole"),
                                                               found),
            E_UNEXPECTED);
  EXPECT_TRUE(found.IsEmpty());
  // Three calls were made and two returned E_UNEXPECTED, so the path without a PLM object adds no
  // diagnostic.
  EXPECT_EQ(Diagnostics(), 2u);
}

TEST_F(RelatedObjectsToolboxTest, AttachedAnnotationsAreTheGroupOfAPickedAnnotation) {
  KRVListValKRVBaseUnknown_var found;
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetAttachedAnnotations(
                Scene().MakePath("Root/Set.1/Text.1"), found),
            S_OK);
  EXPECT_EQ(Names(found), (Strings{"Text.3"}));  // the null member is reported and skipped
  EXPECT_EQ(Diagnostics(), 1u);
  // A geometry is no annotation: nothing; an annotation without a group interface: an error.
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetAttachedAnnotations(Scene().MakePath("Root/Set.1/Hole"),
                                                                found),
            S_OK);
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetAttachedAnnotations(
                Scene().MakePath("Root/Set.1/Text.3"), found),
            E_UNEXPECTED);
  // Still just Text.3 from the first call: neither the geometry nor the failing annotation changed
  // the list.
  EXPECT_EQ(found.Size(), 1);
}

TEST_F(RelatedObjectsToolboxTest, AProviderOnThePathIsTheTooltipAloneWithoutAskingTheServices) {
  // With a viewer in place, the empty journal below cannot be put down to a missing window; the
  // search stops because Text.1 is itself a provider.
  MakeViewer();
  KRVListValKRVBaseUnknown_var providers;
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetTooltipMessage(Pick("Root/Set.1/Text.1"), providers),
            S_OK);
  EXPECT_EQ(Names(providers), (Strings{"Text.1"}));
  EXPECT_TRUE(Journal({"GetLinkedAnnotations", "GenerateRepPath"}).empty());
}

TEST_F(RelatedObjectsToolboxTest, APickInAViewerGivesTheProvidersLinkedToItsRepresentations) {
  MakeViewer();
  KRVListValKRVBaseUnknown_var providers;
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetTooltipMessage(Pick("LRoot/LSet/LHole"), providers),
            S_OK);
  EXPECT_EQ(Names(providers), (Strings{"LText"}));  // LPlain is no provider
  // The representation path is generated before the services are asked, and the identifiers given
  // by Pick arrive there in path order. Without a pick the same place in the entry holds a dash.
  EXPECT_EQ(
      Journal({"GetLinkedAnnotations", "GenerateRepPath"}),
      (Strings{"GenerateRepPath LHole 0,1,0", "GetLinkedAnnotations MBX 56 LHole;LRoot;10,20,30"}));

  // An element drawn by no representation: no identifiers, so no providers.
  KRVJournal::Clear();
  KRVListValKRVBaseUnknown_var none;
  Scene().AddObject("LRoot", "Undrawn", "KRVThing");
  // LRoot and LHole still carry 10 and 30 from the pick above, and Undrawn in the middle has no
  // identifier. One such element is enough for the services not to be asked.
  KRVPathElement_var undrawn = KRVPathElement_var::Adopt(
      new KRVGraphicPathElement({Var("LRoot"), Var("LRoot/Undrawn"), Var("LRoot/LSet/LHole")}));
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetTooltipMessage(undrawn, none), S_OK);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_TRUE(Journal({"GetLinkedAnnotations"}).empty());
  // A plain (not graphic) path is no pick: nothing, and no services asked.
  EXPECT_EQ(
      KRVDfuRelatedObjectsToolbox::GetTooltipMessage(Scene().MakePath("Root/Set.1/Hole"), none),
      S_OK);
  EXPECT_TRUE(none.IsEmpty());
}

TEST_F(RelatedObjectsToolboxTest, APickWithoutAWindowIsAnError) {
  KRVListValKRVBaseUnknown_var providers;
  // The pick is the one that succeeds in the test above; the difference is that MakeViewer was not
  // called, so there is no current layout.
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::GetTooltipMessage(Pick("LRoot/LSet/LHole"), providers),
            E_UNEXPECTED);
  EXPECT_EQ(Diagnostics(), 1u);
}

// The items of one provider, and the tooltip text they give. An item with a link text is a
// link item.
struct ItemRow {
  const char* title;
  const char* comment;
  // Null selects a plain item. Title and comment use an empty string for "none", since they are
  // passed on in either case.
  const char* link = nullptr;
};
// The default values let a row leave out items and before. Designated initializers must follow the
// declaration order, so moving a member here means reordering the rows too.
struct TextCase {
  const char* name;
  std::vector<ItemRow> items = {};
  // What the text holds before the call. The tooltip is added after it and does not replace it.
  std::string before = "";
  std::string text;
};

class TooltipTextTest : public RelatedObjectsToolboxTest,
                        public ::testing::WithParamInterface<TextCase> {};

// A plain path without a viewer is enough here, because Text.1 is a provider on the path. This
// overload of GetTooltipMessage fills a string, where the other fills a list of providers.
TEST_P(TooltipTextTest, JoinsTheNonEmptyPartsOneALine) {
  KRVStandInObject* provider = Object("Root/Set.1/Text.1");
  for (const ItemRow& row : GetParam().items) {
    KRVI3DMTooltipItem_var item =
        row.link ? KRVStandInTooltipItem::CreateLink(row.title, row.link, row.comment)
                 : KRVStandInTooltipItem::Create(row.title, row.comment);
    provider->Append(KRVStandInRole::TooltipItems, item.get());
  }
  KRVUnicodeString text(GetParam().before);
  EXPECT_EQ(
      KRVDfuRelatedObjectsToolbox::GetTooltipMessage(Scene().MakePath("Root/Set.1/Text.1"), text),
      S_OK);
  EXPECT_EQ(text.Std(), GetParam().text);
}

// A line break goes between non-empty parts and nowhere else: T1, C1, an empty title and C2 give
// three lines, and "kept" followed by an empty item and T gives two. A link is the exception, as
// it stays on the line of its title after a space.
const TextCase kTexts[] = {
    {.name = "TitleCommentThenComment", .items = {{"T1", "C1"}, {"", "C2"}}, .text = "T1\nC1\nC2"},
    {.name = "LinkWithoutTitle", .items = {{"", "", "http://a"}}, .text = "http://a"},
    {.name = "LinkAfterTitle",
     .items = {{"Doc", "note", "http://a"}},
     .text = "Doc http://a\nnote"},
    {.name = "EmptyItemsAddNothing",
     .items = {{"", ""}, {"T", ""}},
     .before = "kept",
     .text = "kept\nT"},
    {.name = "NoItems", .before = "kept", .text = "kept"},
};
// The row name becomes part of the test name, so it must be unique in the table and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Items, TooltipTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RelatedObjectsToolboxTest, ShowingRelatedAnnotationsHidesTheOthersOfTheVisibleSets) {
  KRVBaseUnknown_var root = Var("Root");
  KRVListValKRVBaseUnknown_var related;
  related.Append(Var("Root/Set.1/Text.1"));
  related.Append(Var("Root/Set.2/Text.2"));  // its set is switched on by the step
  // A show attribute of 1 means hidden and 0 shown. Both related annotations start hidden, so
  // finding 0 later proves that the call changed them.
  Object("Root/Set.1/Text.1")->SetShowAttr(1);
  Object("Root/Set.2/Text.2")->SetShowAttr(1);
  // Another annotation of Set.2, hidden because Set.2 becomes visible.
  Scene().AddAnnotation("Root/Set.2", "Text.4");
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::DisplayAnnotSetAndAnnotForRelatedAnnot(root, related),
            S_OK);
  EXPECT_TRUE(Object("Root/Set.2")->DisplayEnabled());
  for (const char* shown : {"Root/Set.1/Text.1", "Root/Set.2/Text.2"})
    EXPECT_EQ(Object(shown)->ShowAttr(), 0) << shown;
  // Hole is a geometry, yet it is expected to be hidden with the rest of Set.1. Text.4 was never
  // hidden by the test, so its 1 comes from the call.
  for (const char* hidden :
       {"Root/Set.1/Flatness.1", "Root/Set.1/Text.3", "Root/Set.1/Hole", "Root/Set.2/Text.4"})
    EXPECT_EQ(Object(hidden)->ShowAttr(), 1) << hidden;
}

TEST_F(RelatedObjectsToolboxTest, AnEmptyRelatedListHidesEveryAnnotationOfTheVisibleSets) {
  KRVBaseUnknown_var root = Var("Root");
  KRVListValKRVBaseUnknown_var related;
  // With its one entry skipped the list counts as empty, and the call still succeeds and hides
  // what the visible set holds.
  related.Append(Var("Root/Set.1/Hole"));  // no annotation: reported, skipped
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::DisplayAnnotSetAndAnnotForRelatedAnnot(root, related),
            S_OK);
  for (const char* hidden : {"Root/Set.1/Flatness.1", "Root/Set.1/Text.1", "Root/Set.1/Text.3"})
    EXPECT_EQ(Object(hidden)->ShowAttr(), 1) << hidden;
  // Nothing related lies in Set.2, so the set is not switched on and its annotation keeps the
  // attribute it had.
  EXPECT_EQ(Object("Root/Set.2/Text.2")->ShowAttr(), 0);  // in a set that stays off
  EXPECT_FALSE(Object("Root/Set.2")->DisplayEnabled());
  KRVBaseUnknown_var none;
  EXPECT_EQ(KRVDfuRelatedObjectsToolbox::DisplayAnnotSetAndAnnotForRelatedAnnot(none, related),
            E_UNEXPECTED);
}

// S_FALSE is also a success code, so a caller has to compare with S_OK; SUCCEEDED would be true
// for both answers.
TEST_F(RelatedObjectsToolboxTest, SomethingToDisplayWhenAnAnnotationOrItsSetIsOff) {
  struct Case {
    const char* name;
    std::vector<const char*> annotations;
    HRESULT expected;
  };
  Object("Root/Set.1/Text.3")->SetShowAttr(1);
  // HiddenAnnotation puts a shown annotation first, so the search has to go on past it. In SetOff,
  // Text.2 is not hidden itself; its disabled set is what makes the answer S_OK.
  const Case cases[] = {
      {"Empty", {}, S_FALSE},
      {"AllShown", {"Root/Set.1/Flatness.1", "Root/Set.1/Text.1"}, S_FALSE},
      {"HiddenAnnotation", {"Root/Set.1/Flatness.1", "Root/Set.1/Text.3"}, S_OK},
      {"SetOff", {"Root/Set.2/Text.2", "Root/Set.1/Flatness.1"}, S_OK},
      {"NoAnnotationSkipped", {"Root/Set.1/Hole"}, S_FALSE},
  };
  for (const Case& c : cases) {
    KRVListValKRVBaseUnknown_var list;
    for (const char* path : c.annotations) list.Append(Var(path));
    EXPECT_EQ(KRVDfuRelatedObjectsToolbox::IsThereAtLeastAnAnnotSetOrAnnotToDisplay(list),
              c.expected)
        << c.name;
  }
}

TEST_F(RelatedObjectsToolboxTest, APathIsReroutedThroughTheSetOfAnother) {
  Scene().AddCapture("Root/Set.1", "Capture.1");
  // The function hands back a raw pointer whose reference belongs to the caller, which is why it
  // is adopted below. The capture's path supplies the set, and the result ends in Flatness.1 in
  // place of the capture.
  KRVPathElement* result = nullptr;
  EXPECT_EQ(KRVDfuPathElementToolbox::ExtractPathElementByPass(
                Object("Root/Set.1/Flatness.1"), Scene().MakePath("Root/Set.1/Capture.1"), &result),
            S_OK);
  ASSERT_TRUE(result);
  KRVPathElement_var held = KRVPathElement_var::Adopt(result);
  EXPECT_TRUE(held->IsSamePath(*Scene().MakePath("Root/Set.1/Flatness.1")));
}

TEST_F(RelatedObjectsToolboxTest, AFailedRerouteLeavesNoPath) {
  Scene().AddObject("", "Loose", "KRVThing", {"KRVIBuildPath"});
  struct Case {
    const char* name;
    const char* object;
    const char* path;
  };
  const Case cases[] = {
      {"PathWithoutSet", "Root/Set.1/Flatness.1", "Root"},
      {"ObjectCannotBuild", "Root/Set.1/Hole", "Root/Set.1"},  // told to fail below
      {"ObjectNotBelowPath", "Loose", "Root/Set.1"},
      {"OwnPathWithoutSet", "Root", "Root/Set.1"},
  };
  // Hole is used by one row only, so making its BuildPath fail leaves the other rows to fail for
  // their own reasons.
  Object("Root/Set.1/Hole")->SetFailing("BuildPath");
  for (const Case& c : cases) {
    // A non-null start value that is never dereferenced. If it began as null, the check below
    // would pass even when a failing call left the output untouched.
    KRVPathElement* result = reinterpret_cast<KRVPathElement*>(this);  // overwritten
    EXPECT_EQ(KRVDfuPathElementToolbox::ExtractPathElementByPass(Object(c.object),
                                                                 Scene().MakePath(c.path), &result),
              E_UNEXPECTED)
        << c.name;
    EXPECT_EQ(result, nullptr) << c.name;
  }
}

TEST_F(RelatedObjectsToolboxTest, PlacementsComposeFromTheLeafUpToTheRoot) {
  Scene().AddProduct("Root", "Sub");
  Scene().AddPart("Root/Sub", "Part");
  // Sub is turned a quarter about z and moved by (10, 0, 0); Part is moved by (1, 0, 0) in Sub.
  KRVStandInObject* sub = Object("Root/Sub");
  sub->AddFacet("KRVIPLMNavEntityPosition");
  // The first three triples are the images of the x, y and z axes, and the last is the
  // translation: x goes to (0, 1, 0) and y to (-1, 0, 0), followed by a move of 10 along x.
  const double quarter[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, 0};
  for (int i = 0; i < 12; ++i) sub->SetValue("Position." + std::to_string(i), quarter[i]);
  KRVStandInObject* part = Object("Root/Sub/Part");
  part->AddFacet("KRVIPLMNavEntityPosition");
  // Index 9 is the x of the translation. The test maps just the origin, so a rotation of Part
  // would not show in the result.
  part->SetValue("Position.9", 1);
  KRVMathTransformation transformation;
  EXPECT_EQ(KRVDfuPathElementToolbox::GetMechPartToContextTransfo(Scene().MakePath("Root/Sub/Part"),
                                                                  transformation),
            S_OK);
  // The part's origin: (1, 0, 0) in Sub, turned to (0, 1, 0), moved to (10, 1, 0).
  const KRVMathPoint origin = transformation * KRVMathPoint(0, 0, 0);
  // The turn makes the order of composition visible: applying Sub first and Part's move last would
  // put the origin at (11, 0, 0) instead of (10, 1, 0).
  EXPECT_DOUBLE_EQ(origin.GetX(), 10);
  EXPECT_DOUBLE_EQ(origin.GetY(), 1);
  EXPECT_DOUBLE_EQ(origin.GetZ(), 0);
  EXPECT_EQ(KRVDfuPathElementToolbox::GetMechPartToContextTransfo(nullptr, transformation),
            E_UNEXPECTED);
}

}  // namespace
