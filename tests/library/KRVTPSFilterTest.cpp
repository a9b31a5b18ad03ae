/*
 * Checks KRVTPSFilter, whose objects enter themselves by address in a static registry and take
 * their names from a running counter. The fixture builds a small scene and seeds the message
 * catalog; tests then make filters on the heap, compare them, read their messages, copy them and
 * delete them. Registry, current chain, committed chain and counter outlive a single test, so
 * expected names are worked out from the counter's present value, and what remains is deleted in
 * TearDown. Two tables feed the equality and message checks through the same fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "KRVComponentBase.h"
#include "KRVDisplaySceneTest.h"
#include "KRVITPS.h"
#include "KRVMsgCatalog.h"
#include "KRVStandInMBXNameServices.h"
#include "KRVStandInMBXServices.h"
#include "KRVTPSFilter.h"

namespace {

// A colour component with this value counts as absent. One such component among the three is
// enough for GetRelatedColor to return E_FAIL.
constexpr unsigned int kNoColor = 0xFFFFFFFF;

// A part with one set: a flatness resting on a TTRS with an alias, a text on no TTRS, a
// geometry with an alias and one without. Filters left at the end are deleted with
// DeleteAllFilters before the fixture counts the live objects.
class KRVTPSFilterTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    // Parents are added before what hangs below them, and Point.1 before the TTRS that names it,
    // because the objects refer to one another by path.
    s.AddPart("", "Part1");
    s.AddSet("Part1", "Set.1");
    s.AddTolerance("Part1/Set.1", "Flatness.1", 0.1)->SetText("TypeName", "Flatness");
    s.AddAnnotation("Part1/Set.1", "Text.1")->SetText("TypeName", "Text");
    s.AddGeometry("Part1/Set.1", "Point.1");
    s.AddGeometry("Part1/Set.1", "Point.2");
    KRVStandInObject* ttrs = s.AddTTRS("Part1/Set.1/Flatness.1", "TTRS.1", {"Part1/Set.1/Point.1"});
    for (KRVStandInObject* named : {ttrs, Object("Part1/Set.1/Point.1")})
      ASSERT_EQ(named->AddFacet("KRVIAlias"), S_OK);
    ttrs->SetText("Alias", "Surface.3");
    Object("Part1/Set.1/Point.1")->SetText("Alias", "Pad.1");
    // With no alias, Point.2 has to be described by its identifier. The message table expects
    // "Point.2" for it, against "Pad.1" for Point.1.
    ASSERT_EQ(Object("Part1/Set.1/Point.2")->AddFacet("KRVINavigateObject"), S_OK);
    for (auto [key, text] : kTexts) KRVMsgCatalog::SetMessage("KRVTPSWndFilter", key, text);
  }
  void TearDown() override {
    // A filter that a test has deleted has already left the registry, so this does not delete it a
    // second time. Tests may therefore delete their filters or simply leave them.
    KRVTPSFilter::DeleteAllFilters();
    KRVDisplaySceneTest::TearDown();
  }

  // Takes the colour before the group, unlike the constructor, so that a test can give a colour
  // and leave group and mode at 0. The result needs no owner in the test: the registry knows it,
  // and TearDown deletes it unless the test has done so.
  static KRVTPSFilter* Make(KRVTPSFilterChoice choice, const char* detail = "", double value = 0.0,
                            KRVListValKRVBaseUnknown_var features = {},
                            unsigned int* color = nullptr, int group = 0, int mode = 0) {
    return new KRVTPSFilter(choice, detail, value, std::move(features), group, color, mode);
  }
  // Keeps the order of the paths, which matters because feature filters compare their lists
  // position by position.
  KRVListValKRVBaseUnknown_var Features(std::initializer_list<const char*> paths) {
    KRVListValKRVBaseUnknown_var list;
    for (const char* path : paths) list.Append(Var(path));
    return list;
  }
  // Gives the names in registry order, which is the order of construction. A missing registry and
  // an empty one both give an empty list, so a test that must tell them apart has to look at the
  // pointer as well.
  static std::vector<std::string> Registered() {
    std::vector<std::string> names;
    if (KRVTPSFilter::LISTE_DE_FILTRES)
      for (void* entry : *KRVTPSFilter::LISTE_DE_FILTRES)
        names.push_back(static_cast<KRVTPSFilter*>(entry)->_Name.Std());
    return names;
  }
  // Counts from the number last given out: with the counter at 7, Nth(0) is "filtre.7" and Nth(1)
  // is "filtre.8". It reads the live counter, so the name of a coming filter must be asked for
  // before that filter is made.
  static std::string Nth(int offset) {
    return "filtre." + std::to_string(KRVTPSFilter::NB_DE_FILTRES_TOTAL + offset);
  }

  // The texts differ from the key endings on purpose of the checks: the key ending in Type gives
  // "Sub-type" and the one ending in Supertype gives "Type". A filter that looked up the wrong one
  // of the two would show the wrong label.
  static constexpr std::pair<const char*, const char*> kTexts[] = {
      {"_FrameGlobal._EditorCurrentFilter.Tous", "All"},
      {"_FrameGlobal._EditorCurrentFilter.Aucun", "None"},
      {"_FrameGlobal._EditorCurrentFilter.Type", "Sub-type"},
      {"_FrameGlobal._EditorCurrentFilter.Supertype", "Type"},
      {"_FrameGlobal._EditorCurrentFilter.Valeur", "Value"},
      {"_FrameGlobal._EditorCurrentFilter.DTole", "Default tolerances"},
      {"MultiSelection", "Several features"},
  };
};

TEST_F(KRVTPSFilterTest, KeysAndChoicesKeepTheirFixedValues) {
  // The two arrays are read in step, so a key and its expected text must stay at the same index.
  const KRVString* keys[] = {&KeyTypeAll,   &KeyTypeNone,  &KeyTypeType,
                             &KeyTypeSType, &KeyTypeValue, &KeyTypeDefTole,
                             &KeyTypeFeat,  &KeyTypeView,  &KeyTypeCapture};
  const char* values[] = {"TypeAll",     "TypeNone", "TypeType", "TypeSType",  "TypeValue",
                          "TypeDefTole", "TypeFeat", "TypeView", "TypeCapture"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(keys[i]->Std(), values[i]) << i;
  // The numbers agree with the positions above: TypeAll is at index 0, TypeValue at 4 and
  // TypeCapture at 8.
  EXPECT_EQ(ChoiceAll, 0);
  EXPECT_EQ(ChoiceValue, 4);
  EXPECT_EQ(ChoiceCapture, 8);
}

TEST_F(KRVTPSFilterTest, NamesFollowTheSerialCounterAndAreNeverReused) {
  // All three names are worked out before the first constructor runs; afterwards the counter has
  // moved and the same offsets would mean other names.
  const std::string first = Nth(1), second = Nth(2), third = Nth(3);
  KRVTPSFilter* a = Make(ChoiceAll);
  KRVTPSFilter* copy = new KRVTPSFilter(a);
  EXPECT_EQ(a->_Name.Std(), first);
  EXPECT_EQ(copy->_Name.Std(), second);
  EXPECT_EQ(Registered(), (Strings{first, second}));

  delete a;
  EXPECT_EQ(Registered(), (Strings{second}));
  KRVTPSFilter* b = Make(ChoiceNone);
  EXPECT_EQ(b->_Name.Std(), third) << "a deleted filter's number is not given again";
  EXPECT_EQ(Registered(), (Strings{second, third}));

  // A copy from null is neither named nor registered and takes no number.
  KRVTPSFilter* none = new KRVTPSFilter(static_cast<KRVTPSFilter*>(nullptr));
  EXPECT_TRUE(none->_Name.IsNull());
  EXPECT_EQ(Registered(), (Strings{second, third}));
  EXPECT_EQ(Nth(0), third);
  delete none;
  EXPECT_EQ(Registered(), (Strings{second, third}));
}

TEST_F(KRVTPSFilterTest, ConstructionConvertsTheLengthAndKeepsTheGivenValue) {
  // Two distinct factors show which one is applied: 0.5 times 1000 gives the length 500, while an
  // angle converted by 7 would read 3.5 instead of 0.5.
  KRVStandInMBXServices::SetConversionFactors(1000.0, 7.0);
  unsigned int color[3] = {10, 20, 30};
  KRVTPSFilter* f = Make(ChoiceValue, ">=", 0.5, {}, color, 1, 2);
  EXPECT_EQ(f->_Value, 0.5);
  EXPECT_EQ(f->_LengthValue, 500.0);
  EXPECT_EQ(f->_AngleValue, 0.5) << "the angular value is not converted";
  // Started at -1 so that an output left unwritten cannot pass for a group or mode.
  int group = -1, mode = -1;
  EXPECT_EQ(f->GetFilterGroup(&group), S_OK);
  EXPECT_EQ(f->GetFilterMode(mode), S_OK);
  EXPECT_EQ(group, 1);
  EXPECT_EQ(mode, 2);
  unsigned int r = 0, g = 0, b = 0;
  EXPECT_EQ(f->GetRelatedColor(&r, &g, &b), S_OK);
  EXPECT_EQ((std::vector<unsigned>{r, g, b}), (std::vector<unsigned>{10, 20, 30}));
  EXPECT_TRUE(f->_piNameServices && f->_piSetServices && f->_piUIServ);

  // A registered copy takes every parameter and a name of its own.
  KRVTPSFilter* copy = new KRVTPSFilter(f);
  // Still 500 and not 500000: the length already converted is not multiplied by the factor again
  // in the copy.
  EXPECT_EQ(copy->_LengthValue, 500.0);
  EXPECT_EQ(copy->_Detail.Std(), ">=");
  EXPECT_EQ(copy->GetRelatedColor(&r, &g, &b), S_OK);
  EXPECT_NE(copy->_Name, f->_Name);
  EXPECT_EQ(*copy == *f, 1);
}

TEST_F(KRVTPSFilterTest, MissingComponentsLeaveNullReferencesAndTheFilterStillWorks) {
  for (auto [family, number] : {std::pair{KRVComponentFamily::MBX, 0},
                                {KRVComponentFamily::MBX, 23},
                                {KRVComponentFamily::MBX, 59},
                                {KRVComponentFamily::TPS, 60}})
    Scene().RemoveComponent(family, number);
  KRVTPSFilter* f = Make(ChoiceFeat, "", 3.0, Features({"Part1/Set.1/Flatness.1"}));
  EXPECT_FALSE(f->_piNameServices || f->_piSetServices || f->_piUIServ);
  EXPECT_EQ(f->_LengthValue, 3.0) << "no conversion without the services component";
  // The alias of the TTRS and the arrow need none of the removed components. Only the part after
  // the arrow is lost; with them present the same feature reads "Surface.3 -> Flatness".
  EXPECT_EQ(f->GetAssociatedMessage().Std(), "Surface.3 -> ") << "no type name";
  KRVTPSFilter* copy = new KRVTPSFilter(f);
  EXPECT_FALSE(copy->_piNameServices);
  delete copy;
  delete f;
}

TEST_F(KRVTPSFilterTest, ColourAndGroupRefuseWhatIsNotThere) {
  // Shared by all the failing calls below and checked once after them, so a partial write by one
  // of them, such as r and g before a null b is noticed, would show.
  unsigned int r = 1, g = 2, b = 3;
  KRVTPSFilter* plain = Make(ChoiceAll);
  EXPECT_EQ(plain->GetRelatedColor(&r, &g, &b), E_FAIL);
  unsigned int half[3] = {5, kNoColor, 7};
  KRVTPSFilter* partial = Make(ChoiceAll, "", 0, {}, half);
  EXPECT_EQ(partial->GetRelatedColor(&r, &g, &b), E_FAIL);
  unsigned int full[3] = {5, 6, 7};
  KRVTPSFilter* coloured = Make(ChoiceAll, "", 0, {}, full);
  EXPECT_EQ(coloured->GetRelatedColor(nullptr, &g, &b), E_FAIL);
  EXPECT_EQ(coloured->GetRelatedColor(&r, &g, nullptr), E_FAIL);
  EXPECT_EQ((std::vector<unsigned>{r, g, b}), (std::vector<unsigned>{1, 2, 3}))
      << "nothing written on failure";
  EXPECT_EQ(coloured->GetFilterGroup(nullptr), E_FAIL);
}

struct EqualityCase {
  const char* name;
  KRVTPSFilterChoice choiceA, choiceB;
  const char* detailA;
  const char* detailB;
  double valueA, valueB;
  // The comparison operator is checked as a number, 1 for equal and 0 for different.
  int equal;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure; without
// it the report would show the raw bytes of the struct.
void PrintTo(const EqualityCase& c, std::ostream* os) {
  *os << c.name;
}

class KRVTPSFilterEqualityTest : public KRVTPSFilterTest,
                                 public ::testing::WithParamInterface<EqualityCase> {};

TEST_P(KRVTPSFilterEqualityTest, ComparesPerChoice) {
  const EqualityCase& c = GetParam();
  KRVTPSFilter* a = Make(c.choiceA, c.detailA, c.valueA);
  KRVTPSFilter* b = Make(c.choiceB, c.detailB, c.valueB);
  EXPECT_EQ(*a == *b, c.equal);
  // The reverse comparison is checked too, since a result that depended on the side of the
  // operands would pass the first check alone.
  EXPECT_EQ(*b == *a, c.equal);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The rows show which parameters count for a choice. ChoiceAll is equal in spite of details "a"
// and "b" and values 1 and 2; ChoiceType looks at the detail and ignores the values; ChoiceValue
// needs both to match, so NaN, which is not equal to itself, gives 0. View and capture filters
// come out different even with the same detail.
const EqualityCase kEqualities[] = {
    {"DifferentChoices", ChoiceAll, ChoiceNone, "", "", 0, 0, 0},
    {"All", ChoiceAll, ChoiceAll, "a", "b", 1, 2, 1},
    {"None", ChoiceNone, ChoiceNone, "", "", 0, 0, 1},
    {"DefaultTolerances", ChoiceDefTole, ChoiceDefTole, "", "x", 0, 0, 1},
    {"SameType", ChoiceType, ChoiceType, "Flatness", "Flatness", 1, 2, 1},
    {"OtherType", ChoiceType, ChoiceType, "Flatness", "Text", 0, 0, 0},
    {"OtherSuperType", ChoiceSType, ChoiceSType, "Form", "Size", 0, 0, 0},
    {"SameValue", ChoiceValue, ChoiceValue, ">", ">", 0.5, 0.5, 1},
    {"OtherValue", ChoiceValue, ChoiceValue, ">", ">", 0.5, 0.25, 0},
    {"OtherOperator", ChoiceValue, ChoiceValue, ">", "<", 0.5, 0.5, 0},
    {"UnorderedValues", ChoiceValue, ChoiceValue, "=", "=", kNaN, kNaN, 0},
    {"SameView", ChoiceView, ChoiceView, "View.1", "View.1", 0, 0, 0},
    {"SameCapture", ChoiceCapture, ChoiceCapture, "Capture.1", "Capture.1", 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Choices, KRVTPSFilterEqualityTest, ::testing::ValuesIn(kEqualities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KRVTPSFilterTest, ValueFilterComparesTheWorkingValue) {
  KRVStandInMBXServices::SetConversionFactors(1000.0, 1.0);
  KRVTPSFilter* evaluated = Make(ChoiceValue, ">", 0.5);
  evaluated->_Value = evaluated->_LengthValue;  // as an evaluation against a length does
  KRVTPSFilter* fresh = Make(ChoiceValue, ">", 0.5);
  // The working value of one is now 0.5 times 1000, so 500, against 0.5 in the other. Two filters
  // built alike therefore differ as long as one holds a converted value.
  EXPECT_EQ(*fresh == *evaluated, 0);
  evaluated->_Value = evaluated->_AngleValue;  // and against an angle
  // The angular value was kept at 0.5 without conversion, so putting it back makes the two equal
  // again.
  EXPECT_EQ(*fresh == *evaluated, 1);
}

TEST_F(KRVTPSFilterTest, FeatureFiltersCompareTheSameObjectsInOrder) {
  const char* flatness = "Part1/Set.1/Flatness.1";
  const char* point = "Part1/Set.1/Point.1";
  KRVTPSFilter* a = Make(ChoiceFeat, "", 0, Features({flatness, point}));
  // The same objects reached through another interface are the same implementation objects.
  KRVListValKRVBaseUnknown_var other;
  other.Append(KRVBaseUnknown_var(KRVITPS_var(Object(flatness)).get()));
  other.Append(Var(point));
  KRVTPSFilter* same = Make(ChoiceFeat, "", 0, other);
  KRVTPSFilter* swapped = Make(ChoiceFeat, "", 0, Features({point, flatness}));
  KRVTPSFilter* shorter = Make(ChoiceFeat, "", 0, Features({flatness}));
  KRVTPSFilter* empty = Make(ChoiceFeat);
  EXPECT_EQ(*a == *same, 1);
  EXPECT_EQ(*a == *swapped, 0);
  EXPECT_EQ(*a == *shorter, 0);
  // Two empty lists count as equal. The second filter is kept in no variable here; the registry
  // still holds it for TearDown.
  EXPECT_EQ(*empty == *Make(ChoiceFeat), 1);
}

struct MessageCase {
  const char* name;
  KRVTPSFilterChoice choice;
  const char* detail;
  double value;
  // Scene paths, resolved in the test body because the table is built before a scene exists.
  std::vector<const char*> features;
  const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class KRVTPSFilterMessageTest : public KRVTPSFilterTest,
                                public ::testing::WithParamInterface<MessageCase> {};

TEST_P(KRVTPSFilterMessageTest, DescribesTheFilter) {
  const MessageCase& c = GetParam();
  KRVListValKRVBaseUnknown_var features;
  for (const char* path : c.features) features.Append(Var(path));
  KRVTPSFilter* f = Make(c.choice, c.detail, c.value, features);
  EXPECT_EQ(f->GetAssociatedMessage().Std(), c.message);
}

// For one feature the text depends on what the object offers: the TTRS alias, an arrow and the
// type name for an annotation on a TTRS, the type name alone without one, an alias or identifier
// for a geometry, and nothing for the bare set. Three features are not named but counted. Values
// are written with six decimals, so 0.25 becomes "0.250000".
const MessageCase kMessages[] = {
    {"All", ChoiceAll, "ignored", 0, {}, "All"},
    {"None", ChoiceNone, "", 0, {}, "None"},
    {"DefaultTolerances", ChoiceDefTole, "", 0, {}, "Default tolerances"},
    {"Type", ChoiceType, "Flatness", 0, {}, "Sub-type Flatness"},
    {"SuperType", ChoiceSType, "Form", 0, {}, "Type Form"},
    {"Value", ChoiceValue, ">=", 0.25, {}, "Value >= 0.250000"},
    {"View", ChoiceView, "Front view", 0, {}, "Front view"},
    {"Capture", ChoiceCapture, "Capture.1", 0, {}, "Capture.1"},
    {"NoFeature", ChoiceFeat, "", 0, {}, ""},
    {"FeatureWithAlias", ChoiceFeat, "", 0, {"Part1/Set.1/Point.1"}, "Pad.1"},
    {"FeatureByIdentifier", ChoiceFeat, "", 0, {"Part1/Set.1/Point.2"}, "Point.2"},
    {"FeatureWithoutNames", ChoiceFeat, "", 0, {"Part1/Set.1"}, ""},
    {"AnnotationOnTTRS", ChoiceFeat, "", 0, {"Part1/Set.1/Flatness.1"}, "Surface.3 -> Flatness"},
    {"AnnotationWithoutTTRS", ChoiceFeat, "", 0, {"Part1/Set.1/Text.1"}, "Text"},
    {"ThreeFeatures",
     ChoiceFeat,
     "",
     0,
     {"Part1/Set.1/Point.1", "Part1/Set.1/Text.1", "Part1/Set.1/Point.2"},
     "Several features : 3"},
};

INSTANTIATE_TEST_SUITE_P(Choices, KRVTPSFilterMessageTest, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KRVTPSFilterTest, ValueMessageShowsTheValueAsGivenAfterAnEvaluation) {
  KRVStandInMBXServices::SetConversionFactors(1000.0, 1.0);
  KRVTPSFilter* f = Make(ChoiceValue, "<", 0.5);
  f->_Value = f->_LengthValue;
  // The working value is 500 at this point, yet the text shows 0.5: the message is made from the
  // value given at construction, which an evaluation does not overwrite.
  EXPECT_EQ(f->GetAssociatedMessage().Std(), "Value < 0.500000");
  // The number 9 lies one past ChoiceCapture, the highest choice tested, and gives an empty
  // message.
  EXPECT_EQ(Make(static_cast<KRVTPSFilterChoice>(9))->GetAssociatedMessage().Std(), "");
}

TEST_F(KRVTPSFilterTest, DeleteAllFiltersDeletesEveryFilterAndEmptiesTheCommittedChain) {
  KRVTPSFilter* a = Make(ChoiceFeat, "", 0, Features({"Part1/Set.1/Point.1"}));
  KRVTPSFilter* b = Make(ChoiceAll);
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  // This filter is now in both the registry and the current chain. It has to be deleted once,
  // through the registry, while the chain goes only as a list.
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(a);
  KRVIMBXNameServices_var names = KRVIMBXNameServices_var::Adopt(
      static_cast<KRVIMBXNameServices*>(KRVStandInMBXNameServices::Create()));
  auto* committed = new KRVRawCollPV;
  // The copy is registered like the others, so DeleteAllFilters deletes it. The committed chain
  // would keep its address, which is why that chain has to be emptied.
  committed->Append(new KRVTPSFilter(b));
  ASSERT_EQ(names->SetFilterList(committed), S_OK);
  names = nullptr;

  KRVTPSFilter::DeleteAllFilters();
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES, nullptr);
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES_COURANT, nullptr);
  ASSERT_EQ(KRVStandInMBXNameServices::CommittedChain(), committed) << "the list stays held";
  EXPECT_TRUE(committed->IsEmpty()) << "but refers to no deleted filter";

  // The registry comes back on demand, empty.
  KRVTPSFilter::DumpFilters();
  // Checked apart from the next line, because Registered() is empty for a null registry too.
  ASSERT_NE(KRVTPSFilter::LISTE_DE_FILTRES, nullptr);
  EXPECT_TRUE(Registered().empty());
}

TEST_F(KRVTPSFilterTest, WithoutRegistryFiltersDieQuietlyAndOnlyTheChainObjectIsDeleted) {
  KRVTPSFilter* kept = Make(ChoiceType, "Flatness");
  // An editor takes the lists away when it is deactivated.
  KRVRawCollPV* saved = KRVTPSFilter::LISTE_DE_FILTRES;
  KRVTPSFilter::LISTE_DE_FILTRES = nullptr;
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(kept);

  // With no registry there is no way to find the filters, so only the chain's list object is
  // deleted and its entries are left alone.
  KRVTPSFilter::DeleteAllFilters();
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES_COURANT, nullptr);
  EXPECT_EQ(kept->GetAssociatedMessage().Std(), "Sub-type Flatness") << "the filter lives on";
  // Deleted by hand, since TearDown finds filters through the registry and would not reach this
  // one.
  delete kept;  // with no registry to leave
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES, nullptr);
  // The saved list still holds the address of the filter just deleted. Its size may be read, but
  // its entry must not be followed.
  EXPECT_EQ(saved->Size(), 1) << "the saved registry is not touched";
  // No static member refers to this list any more, so the test has to free it.
  delete saved;
}

TEST_F(KRVTPSFilterTest, CopiesRegisterUnderNamesOfTheirOwnAndHoldTheirOwnComponents) {
  KRVTPSFilter* source = Make(ChoiceSType, "Form", 0, Features({"Part1/Set.1/Point.1"}));
  const std::string copyName = Nth(1);
  {
    // A filter on the stack is registered as well. It must leave its scope before DeleteAllFilters
    // runs, which would otherwise delete an object that is not on the heap.
    KRVTPSFilter copy(*source);
    EXPECT_EQ(copy._Name.Std(), copyName);
    EXPECT_EQ(copy == *source, 1);
    EXPECT_EQ(Registered(), (Strings{source->_Name.Std(), copyName}));
    KRVTPSFilter assigned(ChoiceAll, "", 0.0, {}, 0, nullptr, 0);
    const std::string assignedName = assigned._Name.Std();
    // Assignment takes over the choice and the detail, so the message turns from "All" into "Type
    // Form", but the name stays: it identifies the entry this filter already has in the registry.
    assigned = *source;
    EXPECT_EQ(assigned._Name.Std(), assignedName);
    EXPECT_EQ(assigned.GetAssociatedMessage().Std(), "Type Form");
  }
  EXPECT_EQ(Registered(), (Strings{source->_Name.Std()}))
      << "destroying the copies leaves the source registered";
  EXPECT_EQ(source->GetAssociatedMessage().Std(), "Type Form");
  delete source;
}

}  // namespace
