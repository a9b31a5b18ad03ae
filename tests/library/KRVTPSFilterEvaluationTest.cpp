/*
 * Checks which annotations each filter choice keeps and in what order. One scene serves all tests:
 * Filter builds a KRVTPSFilter from a choice, a detail text, a value and features, runs it over
 * the annotations of Set.1 and returns the names kept. The detail is read differently by choice,
 * as a type name, a comparison operator or the alias text of a view or capture. Tests change
 * facets, values or components of the scene before filtering, so each starts from a fresh SetUp.
 */
#include <gtest/gtest.h>

#include "KRVDisplaySceneTest.h"
#include "KRVStandInMBXServices.h"
#include "KRVStandInRoles.h"
#include "KRVTPSFilter.h"

namespace {

// Part (alias "Part1") holds Set.1: two flatnesses, a text, a toleranced dimension, two
// measured dimensions (an angle, a length), a TTRS under Flatness.1, view View.1 (Flatness.1,
// Text.1) and capture Capture.1 (Dim.1). Set.2 shares Flatness.1.
class FilterEvaluationTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddPart("", "Part");
    s.AddSet("Part", "Set.1");
    // ChoiceType compares with TypeName, and ChoiceSType with SuperTypeName, which is set on
    // Text.1 below.
    s.AddTolerance("Part/Set.1", "Flatness.1", 0.5)->SetText("TypeName", "Flatness");
    s.AddTolerance("Part/Set.1", "Flatness.2", 0.0)->SetText("TypeName", "Flatness");
    s.AddAnnotation("Part/Set.1", "Text.1")->SetText("SuperTypeName", "Note");
    // The value compared for a dimension is the distance between its two limits, here 10.25 - 10.0
    // = 0.25.
    s.AddDimension("Part/Set.1", "Dim.1", 10.0, 10.25);
    for (const char* name : {"Angle.1", "Length.1"}) {
      KRVStandInObject* measured = s.AddAnnotation("Part/Set.1", name, "KRVTPSDimension");
      measured->AddFacet("KRVIMBXDimensionValues");
      measured->SetValue("DimensionValue.1", 30.0);
      // The angle spans 31.0 - 30.0 = 1 and the length 30.5 - 30.0 = 0.5. The kind set below, 2
      // for the angle and 1 for the length, decides whether a typed value is converted before the
      // comparison.
      measured->SetValue("DimensionValue.2", name[0] == 'A' ? 31.0 : 30.5);
      measured->SetValue("DimensionKind", name[0] == 'A' ? 2 : 1);
    }
    s.AddGeometry("Part/Set.1", "Point.1");
    // Ties Point.1 to Flatness.1, the route by which a plain geometric feature finds its
    // annotation.
    s.AddTTRS("Part/Set.1/Flatness.1", "TTRS.1", {"Part/Set.1/Point.1"});
    s.AddView("Part/Set.1", "View.1", {"Part/Set.1/Flatness.1", "Part/Set.1/Text.1"});
    s.AddCapture("Part/Set.1", "Capture.1", {"Part/Set.1/Dim.1"});
    s.AddSet("Part", "Set.2");
    s.AddToSet("Part/Set.2", "Part/Set.1/Flatness.1");
    // The view alias starts with a blank on purpose: the tests look for "View.1 (Part1)" without
    // it and must still find the view.
    for (auto [path, alias] : {std::pair{"Part", "Part1"},
                               {"Part/Set.1/View.1", " View.1"},
                               {"Part/Set.1/Capture.1", "Capture.1"}}) {
      Object(path)->AddFacet("KRVIAlias");
      Object(path)->SetText("Alias", alias);
    }
  }
  void TearDown() override {
    // Filters are deleted while the scene they were run on still exists.
    KRVTPSFilter::DeleteAllFilters();
    KRVDisplaySceneTest::TearDown();
  }

  // Every annotation of Set.1, in order.
  KRVListValKRVBaseUnknown_var All() {
    KRVListValKRVBaseUnknown_var list;
    // The order matters to the expectations: ChoiceAll returns it unchanged, while type and value
    // filters return their matches from last to first.
    for (const char* name : {"Flatness.1", "Flatness.2", "Text.1", "Dim.1", "Angle.1", "Length.1"})
      list.Append(Var(std::string("Part/Set.1/") + name));
    return list;
  }
  Strings Filter(KRVTPSFilterChoice choice, const char* detail = "", double value = 0.0,
                 std::initializer_list<const char*> features = {}) {
    KRVListValKRVBaseUnknown_var featureList;
    // Features are appended as written, and the filter works through them from the last one back.
    for (const char* path : features) featureList.Append(Var(path));
    KRVTPSFilter filter(choice, detail, value, featureList, 0, nullptr, FilterModeRefine);
    KRVListValKRVBaseUnknown_var views;
    return Names(filter.FilterTPSList(All(), &views));
  }
};

TEST_F(FilterEvaluationTest, WithoutAViewsListNothingPasses) {
  // Relies on the choices being consecutive numbers from ChoiceAll to ChoiceCapture. ChoiceAll
  // returns nothing either, so the missing list outweighs the choice.
  for (int choice = ChoiceAll; choice <= ChoiceCapture; ++choice) {
    KRVTPSFilter filter(static_cast<KRVTPSFilterChoice>(choice), "View.1 (Part1)", 1.0, {}, 0,
                        nullptr, FilterModeRefine);
    EXPECT_EQ(filter.FilterTPSList(All(), nullptr).Size(), 0) << choice;
  }
}

TEST_F(FilterEvaluationTest, AllNoneAndTheTypeNames) {
  EXPECT_EQ(Filter(ChoiceAll),
            (Strings{"Flatness.1", "Flatness.2", "Text.1", "Dim.1", "Angle.1", "Length.1"}));
  EXPECT_EQ(Filter(ChoiceNone), Strings{});
  // Flatness.1 comes before Flatness.2 in the input, so the result shows the backward walk.
  EXPECT_EQ(Filter(ChoiceType, "Flatness"), (Strings{"Flatness.2", "Flatness.1"}));
  EXPECT_EQ(Filter(ChoiceSType, "Note"), (Strings{"Text.1"}));
  EXPECT_EQ(Filter(ChoiceType, "Nothing"), Strings{});
  EXPECT_EQ(Filter(static_cast<KRVTPSFilterChoice>(9)), Strings{});
  // Without name services neither type choice keeps anything.
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXTypeNamesComponent);
  EXPECT_EQ(Filter(ChoiceType, "Flatness"), Strings{});
}

TEST_F(FilterEvaluationTest, ValuesCompareByTheOperatorAndAZeroValueNeverPasses) {
  // SetUp gives Flatness.2 a zone of 0, which no comparison keeps. The value 1e-6 still counts as
  // equal to 0, which is why the first case finds it.
  Object("Part/Set.1/Flatness.2")->SetValue("ToleranceZone", 1e-6);
  struct Case {
    const char* _Operator;
    double _Value;
    // Names in result order, last annotation first. For ">" and 0.4 the values 0.5 of Length.1, 1
    // of Angle.1 and 0.5 of Flatness.1 pass, while 0.25 and 1e-6 do not. The "<>" case expects
    // nothing although several values differ from 0.5, because that operator is not supported.
    Strings _Kept;
  };
  // Values: Flatness.1 0.5, Flatness.2 1e-6, Dim.1 0.25, Angle.1 1, Length.1 0.5; Text.1 none.
  for (const Case& c : {
           Case{"=", 0.0, {"Flatness.2"}},
           Case{"=", 0.5, {"Length.1", "Flatness.1"}},
           Case{">", 0.4, {"Length.1", "Angle.1", "Flatness.1"}},
           Case{"<", 0.5, {"Dim.1", "Flatness.2"}},
           Case{">=", 0.5, {"Length.1", "Angle.1", "Flatness.1"}},
           Case{"<=", 0.25, {"Dim.1", "Flatness.2"}},
           Case{"<>", 0.5, {}},
       })
    EXPECT_EQ(Filter(ChoiceValue, c._Operator, c._Value), c._Kept)
        << c._Operator << " " << c._Value;

  // Just beyond the margin for equality: 1e-6 passed as 0 above, 1.1e-6 no longer does.
  Object("Part/Set.1/Flatness.2")->SetValue("ToleranceZone", 1.1e-6);
  EXPECT_EQ(Filter(ChoiceValue, "=", 0.0), Strings{});
  Object("Part/Set.1/Flatness.2")->SetValue("ToleranceZone", 0.0);
  EXPECT_EQ(Filter(ChoiceValue, "<", 0.1), Strings{}) << "a value of 0 is never kept";
}

TEST_F(FilterEvaluationTest, AnglesCompareWithTheValueAsTypedAndLengthsConverted) {
  // Lengths get the factor 1000 and angles the factor 1. Without the conversion, Length.1 and
  // Flatness.1 with 0.5 would also be above 0.3.
  KRVStandInMBXServices::SetConversionFactors(1000.0, 1.0);
  // 0.3 typed is 300 as a length: only the angle (1) is above it.
  EXPECT_EQ(Filter(ChoiceValue, ">", 0.3), (Strings{"Angle.1"}));
}

// The kind of feature selects the rule: an annotation brings itself, a TTRS the annotation it lies
// under, a set its members, a view its annotations and a part the members of its sets.
TEST_F(FilterEvaluationTest, FeaturesCollectWhatEachRuleRelates) {
  struct Case {
    std::initializer_list<const char*> _Features;
    Strings _Kept;
  };
  // In the last case View.1 is handled first and gives Text.1 and Flatness.1; the feature
  // Flatness.1 then adds a duplicate, which is dropped. With a single feature no duplicates are
  // removed, so the Part case lists Flatness.1 twice.
  for (const Case& c : {
           Case{{"Part/Set.1/Flatness.1"}, {"Flatness.1"}},
           Case{{"Part/Set.1/Flatness.1/TTRS.1"}, {"Flatness.1"}},
           Case{{"Part/Set.2"}, {"Flatness.1"}},
           Case{{"Part/Set.1/View.1"}, {"Text.1", "Flatness.1"}},
           // Flatness.1 is in both sets of the part: collected once per set.
           Case{{"Part"},
                {"Length.1", "Angle.1", "Dim.1", "Text.1", "Flatness.2", "Flatness.1",
                 "Flatness.1"}},
           // Two features: duplicates removed, first position kept; features go last to first.
           Case{{"Part/Set.1/Flatness.1", "Part/Set.1/View.1"}, {"Text.1", "Flatness.1"}},
       })
    EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, c._Features), c._Kept) << *c._Features.begin();
}

TEST_F(FilterEvaluationTest, ViewsAndCapturesAreFoundByTheirAliasText) {
  // The text is the alias of the view followed by the alias of the set's representation in
  // parentheses, here Part with "Part1".
  EXPECT_EQ(Filter(ChoiceView, "View.1 (Part1)"), (Strings{"Text.1", "Flatness.1"}));
  EXPECT_EQ(Filter(ChoiceCapture, "Capture.1 (Part1)"), (Strings{"Dim.1"}));
  EXPECT_EQ(Filter(ChoiceView, "View.2 (Part1)"), Strings{});
  // An alias that belongs to a view is not found among captures, so the two choices search
  // separate lists.
  EXPECT_EQ(Filter(ChoiceCapture, "View.1 (Part1)"), Strings{});

  // A set that answers 1 to the listing query fails the listing: nothing passes.
  Object("Part/Set.2")->SetValue("ListingFlag", 1);
  // Set.2 holds neither the view nor the capture. Its failure still empties the result, because
  // the listing covers the sets as a whole and is given up at the first error.
  EXPECT_EQ(Filter(ChoiceView, "View.1 (Part1)"), Strings{});
  EXPECT_EQ(Filter(ChoiceCapture, "Capture.1 (Part1)"), Strings{});
}

// The set's representation (Part) names views and captures by its reference alias when it is a
// product-structure component: what it stands for decides which object's alias that is.
struct ReferenceAliasCase {
  // Becomes part of the test name, so it must be unique and made of letters and digits.
  const char* _Name;
  std::vector<std::string> _Facets;  // what Part offers besides its own alias
  const char* _Reference;            // the alias of what it stands for; "" none, null no object
  bool _OwnAlias;
  const char* _Detail;  // the alias text that finds View.1; null: none does
};

// A reference alias counts only when Part is a component and also an occurrence, a representation
// instance or an instance; otherwise its own alias is used. The kinds differ when the reference is
// missing: a representation instance falls back to "Part1", while an occurrence or an instance
// leaves the parentheses empty.
const ReferenceAliasCase kReferenceAliases[] = {
    {"NotAComponent", {}, "Ref1", true, "View.1 (Part1)"},
    {"AComponentOfNoKnownKind", {"KRVIPLMComponent"}, "Ref1", true, "View.1 (Part1)"},
    {"AnOccurrence", {"KRVIPLMComponent", "KRVIPLMNavOccurrence"}, "Ref1", true, "View.1 (Ref1)"},
    {"AnOccurrenceWithoutReference",
     {"KRVIPLMComponent", "KRVIPLMNavOccurrence"},
     nullptr,
     true,
     "View.1 ()"},
    {"AnOccurrenceWhoseReferenceHasNoAlias",
     {"KRVIPLMComponent", "KRVIPLMNavOccurrence"},
     "",
     true,
     "View.1 ()"},
    {"ARepInstance", {"KRVIPLMComponent", "KRVIPLMNavRepInstance"}, "Ref1", true, "View.1 (Ref1)"},
    {"ARepInstanceWithoutReferenceNamesItself",
     {"KRVIPLMComponent", "KRVIPLMNavRepInstance"},
     nullptr,
     true,
     "View.1 (Part1)"},
    {"AnInstance", {"KRVIPLMComponent", "KRVIPLMNavInstance"}, "Ref1", true, "View.1 (Ref1)"},
    {"AnInstanceWithoutReferenceHasNoAlias",
     {"KRVIPLMComponent", "KRVIPLMNavInstance"},
     nullptr,
     true,
     "View.1 ()"},
    {"AnOccurrenceComesBeforeAnInstance",
     {"KRVIPLMComponent", "KRVIPLMNavInstance", "KRVIPLMNavOccurrence"},
     "Ref1",
     true,
     "View.1 (Ref1)"},
    {"WithoutAliasAComponentStillNames", {"KRVIPLMComponent"}, nullptr, false, "View.1 ()"},
    {"WithoutAliasAnotherObjectNamesNothing", {}, nullptr, false, nullptr},
};

class ReferenceAliasTest : public FilterEvaluationTest,
                           public ::testing::WithParamInterface<ReferenceAliasCase> {};

TEST_P(ReferenceAliasTest, AComponentRepresentationNamesViewsByItsReference) {
  const ReferenceAliasCase& c = GetParam();
  {
    // Part already has its alias and its sets from SetUp; the case only adds facets, may take the
    // alias away and may link a reference.
    KRVStandInObject* part = Object("Part");
    for (const std::string& facet : c._Facets) ASSERT_EQ(part->AddFacet(facet), S_OK) << facet;
    if (!c._OwnAlias) part->RemoveFacet("KRVIAlias");
    // Null and "" are different cases: null links no object at all, "" links a reference that has
    // no KRVIAlias facet.
    if (c._Reference) {
      KRVStandInObject* reference = Scene().AddObject("", "Reference", "KRVPLMReference", {});
      if (*c._Reference) {
        reference->AddFacet("KRVIAlias");
        reference->SetText("Alias", c._Reference);
      }
      part->Append(KRVStandInRole::Reference, reference);
    }
    const Strings kept = c._Detail ? Strings{"Text.1", "Flatness.1"} : Strings{};
    // When no text is expected to work, the usual one is tried and has to find nothing.
    EXPECT_EQ(Filter(ChoiceView, c._Detail ? c._Detail : "View.1 (Part1)"), kept);
    // Makes sure the other name does not work too. In a case that expects "View.1 (Ref1)", the
    // text with Part1 must find nothing; it may succeed only where it is itself the expected text.
    EXPECT_EQ(Filter(ChoiceView, "View.1 (Part1)").empty(),
              !c._Detail || std::string(c._Detail) != "View.1 (Part1)");
  }
}

INSTANTIATE_TEST_SUITE_P(Representations, ReferenceAliasTest,
                         ::testing::ValuesIn(kReferenceAliases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(FilterEvaluationTest, AnAnnotationFeatureBringsWhatItIsDrawnWithOrLinks) {
  KRVStandInScene& s = Scene();
  s.AddGeometry("Part/Set.1", "Target.1");
  s.AddGeometry("Part/Set.1", "Linked.1");
  // The facet makes the filter ask for related objects. Target.1 is not among the annotations
  // passed in, so a feature filter can return objects from outside its input.
  Object("Part/Set.1/Flatness.1")->AddFacet("KRVITPSDatumTarget");
  Object("Part/Set.1/Flatness.1")
      ->Append(KRVStandInRole::RelatedObject, Object("Part/Set.1/Target.1"));
  Object("Part/Set.1/Text.1")->AddFacet("KRVITPSSpecialText");
  // A null entry ahead of the real one: it must be skipped without ending the walk, so that
  // Linked.1 is still reached.
  Object("Part/Set.1/Text.1")->Append(KRVStandInRole::SpecialTextObjects, nullptr);
  Object("Part/Set.1/Text.1")
      ->Append(KRVStandInRole::SpecialTextObjects, Object("Part/Set.1/Linked.1"));
  EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, {"Part/Set.1/Flatness.1"}),
            (Strings{"Flatness.1", "Target.1"}));
  EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, {"Part/Set.1/Text.1"}), (Strings{"Text.1", "Linked.1"}));
  // Two features: features last to first, duplicates removed.
  EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, {"Part/Set.1/Flatness.2", "Part/Set.1/Text.1"}),
            (Strings{"Text.1", "Linked.1", "Flatness.2"}));
}

TEST_F(FilterEvaluationTest, ATypeFilterNeverKeepsATextVisualization) {
  // The type name of Flatness.2 remains "Flatness", so the facet alone is what excludes it.
  Object("Part/Set.1/Flatness.2")->AddFacet("KRVITPSTextVisu");
  EXPECT_EQ(Filter(ChoiceType, "Flatness"), (Strings{"Flatness.1"}));
}

TEST_F(FilterEvaluationTest, AGeometricFeatureCollectsWhatIsLinkedToIt) {
  KRVStandInScene& s = Scene();
  // A cell that knows its annotations.
  s.AddObject("Part", "Edge.1", "KRVREdgeImpl", {"KRVITPSLinkedTPSOfCell"});
  // Text.1 is linked before Dim.1, and the result names them in reverse.
  Object("Part/Edge.1")->Append(KRVStandInRole::LinkedTPS, Object("Part/Set.1/Text.1"));
  Object("Part/Edge.1")->Append(KRVStandInRole::LinkedTPS, Object("Part/Set.1/Dim.1"));
  EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, {"Part/Edge.1"}), (Strings{"Dim.1", "Text.1"}));
  // Other geometry: the light annotations linked to it, else what the TTRS services link.
  EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, {"Part/Set.1/Point.1"}), (Strings{"Flatness.1"}));
  // Once a light annotation is linked, the TTRS route is no longer taken: Flatness.1, found
  // through TTRS.1 just before, is gone from the result.
  Object("Part/Set.1/Point.1")->Append(KRVStandInRole::LinkedLight, Object("Part/Set.1/Angle.1"));
  EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, {"Part/Set.1/Point.1"}), (Strings{"Angle.1"}));
  // A failed request collects nothing.
  Object("Part/Set.1/Point.1")->SetFailing("GetLinkedAnnotations");
  // A failure differs from an empty answer: it does not fall back to the TTRS services, which
  // would have given Flatness.1.
  EXPECT_EQ(Filter(ChoiceFeat, "", 0.0, {"Part/Set.1/Point.1"}), Strings{});
}

}  // namespace
