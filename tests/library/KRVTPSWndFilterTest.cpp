/*
 * Drives the filter dialog through its named pieces, as a user would, and checks its lists, its
 * mode and value readings and the information box it shows. Open creates the update manager and
 * the current filter chain, then builds the dialog over a scene that holds three annotations, so
 * scene edits meant for the first display come before it. Later edits reach the dialog only
 * through Refresh, with BuildNameLists before it when the type names change. The chain is a global
 * list shared with the filter class, so filters are appended to it directly and Refresh then
 * describes and counts them. The parameterized suites reuse the same fixture and vary the
 * resources, the session, the chosen line or the chain.
 */
#include "KRVTPSWndFilter.h"

#include <algorithm>

#include "KRVDlgCheckButton.h"
#include "KRVDlgEditor.h"
#include "KRVDlgRadioButton.h"
#include "KRVFilterSceneTest.h"
#include "KRVStandInRoles.h"

namespace {

using Strings = std::vector<std::string>;

// The choice lines without resources, in the order of the choices.
const std::string kBuiltIn[] = {"All",        "None",     "By sub-type",
                                "By type",    "By value", "Default tolerances",
                                "By feature", "By view",  "By capture"};

// Choices, Details, Piece and Choose all work on the dialog that Open stores, so a test calls Open
// before it uses them. Chain needs Open too, because Open is what makes the global list it appends
// to.
class KRVTPSWndFilterTest : public KRVFilterSceneTest {
 protected:
  // Opens the dialog over the session as the filter command does: with the update manager and a
  // current chain.
  KRVTPSWndFilter* Open() {
    KRVTPSUpdateManager::CreateUpdateManager();
    // The chain is a static of the filter class and not a member of the fixture. It is created
    // only when it is null, so a chain that is already there keeps its filters.
    if (!KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
      KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
    _pDialog = new KRVTPSWndFilter(KRVApplicationFrame::GetFrame()->GetMainWindow());
    return _pDialog;
  }
  // Both lists are looked up by name at each call, so no pointer to a piece is kept. The names
  // have to match those the dialog gives its pieces.
  KRVDlgCombo* Choices() { return Combo(_pDialog, "_ComboFilterChoice"); }
  KRVDlgCombo* Details() { return Combo(_pDialog, "_ComboFilterDetail"); }
  KRVDialog* Piece(const char* name) { return _pDialog->GetChildByName(name); }
  // The user chooses the line of that text.
  void Choose(KRVDlgCombo* list, const std::string& text) {
    // The raw line texts are searched, without the "> " or two spaces that Lines puts in front to
    // mark the selection. The position found is what the list takes as the chosen line.
    const Strings lines = list->GetLineTexts();
    auto it = std::find(lines.begin(), lines.end(), text);
    // A fatal assertion in a helper leaves only the helper. The test goes on after a failed
    // Choose, with the former line still selected.
    ASSERT_NE(it, lines.end()) << text;
    list->Choose(static_cast<int>(it - lines.begin()));
  }
  // Appending changes nothing on the screen; the box text follows at the next Refresh.
  static void Chain(std::initializer_list<KRVTPSFilter*> filters) {
    for (KRVTPSFilter* filter : filters) KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(filter);
  }
  // Fills the constructor arguments that the chain tests do not vary: a tolerance of 0.0, no
  // features, 0 and a null pointer. Filters on features or on a value need the full constructor.
  static KRVTPSFilter* Filter(KRVTPSFilterChoice choice, const char* detail, int mode) {
    return new KRVTPSFilter(choice, detail, 0.0, {}, 0, nullptr, mode);
  }

  KRVTPSWndFilter* _pDialog = nullptr;
};

// The first part checks the state before any user action, the second how the mode buttons and the
// group box react to presses.
TEST_F(KRVTPSWndFilterTest, OpensWithItsPiecesInTheirFirstStateAndDescribesTheChain) {
  Open();
  EXPECT_EQ(_pDialog->GetName(), "Filter_Wnd");
  EXPECT_EQ(_pDialog->GetStyle(), 0x1002C00u);
  EXPECT_EQ(_pDialog->GetResourceFilename(0).Std(), "KRVTPSWndFilter");
  EXPECT_EQ(_pDialog->GetResourceFilename(1).Std(), "");
  auto* editor = static_cast<KRVDlgEditor*>(Piece("_EditorValeur"));
  // The editor already holds a number while it is insensitive, so a later change to "By value"
  // starts from 0.01.
  EXPECT_EQ(editor->GetText().Std(), "0.01");
  EXPECT_FALSE(editor->IsSensitive());
  EXPECT_FALSE(Details()->IsSensitive());
  EXPECT_EQ(Details()->GetVisibleLineCount(), 5);
  EXPECT_EQ(Lines(Choices())[0], "> All");
  EXPECT_EQ(Piece("TPSFilterNone")->GetFather()->GetName(), "TPSFrameFilterComb");
  // The dashes follow from the longest line. "Annotations: 3" has 14 characters, and 14 * 12 / 10
  // is 16 in whole numbers; "No filter" with 9 and "Shown: 0" with 8 are shorter.
  EXPECT_EQ(LastBoxText(), "No filter\n" + std::string(16, '-') + "\nAnnotations: 3\nShown: 0")
      << "an empty chain: its message, the total and nothing kept";

  // The three modes are exclusive; the group is a check box of its own.
  EXPECT_EQ(_pDialog->GetMode(), 0);
  Piece("TPSFilterRefine")->Press();
  EXPECT_EQ(_pDialog->GetMode(), 1);
  EXPECT_FALSE(static_cast<KRVDlgRadioButton*>(Piece("TPSFilterNone"))->IsChecked());
  Piece("TPSFilterUnion")->Press();
  EXPECT_EQ(_pDialog->GetMode(), 2);
  EXPECT_FALSE(static_cast<KRVDlgRadioButton*>(Piece("TPSFilterRefine"))->IsChecked());
  EXPECT_EQ(_pDialog->GetGroup(), 0);
  // The mode is 2 at this point, and the group goes from 0 to 1 on its own press. The earlier
  // presses on the mode buttons left it at 0.
  Piece("TPSFilterGroup")->Press();
  EXPECT_EQ(_pDialog->GetGroup(), 1);
}

// The two order strings are comma-separated resource keys, while the expected lists hold display
// names. In these cases T1, T2 and T3 stand for Flatness, Dimension and Text, and S1, S2 and S3
// for Form, Size and Note.
struct NameCase {
  const char* _Name;
  const char* _TypeOrder;       // "KRVTPS.type"
  const char* _SuperTypeOrder;  // "KRVTPS.supertype"
  Strings _Types;
  Strings _SuperTypes;
};
// GoogleTest finds this overload by argument-dependent lookup, so a failure shows the name of the
// case and not the bytes of the struct. It has to stay in the namespace of the struct.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSWndFilterNamesTest : public KRVTPSWndFilterTest,
                                 public ::testing::WithParamInterface<NameCase> {};

// Beside the fixture's annotations: a second flatness and a position of the type "Location",
// which no catalog orders.
TEST_P(KRVTPSWndFilterNamesTest, NamesFollowTheCatalogOrder) {
  // The annotations and both catalog orders are in place before Open, because the dialog builds
  // its name lists from what it finds then.
  const NameCase& c = GetParam();
  Named(Scene().AddTolerance("Part/Set.1", "Flatness.2", 0.1), "Flatness", "Form");
  Named(Scene().AddTolerance("Part/Set.1", "Position.1", 0.1), "Position", "Location");
  KRVRscCatalog::SetResource("KRVTPSLightBase", "KRVTPS.type", c._TypeOrder);
  KRVRscCatalog::SetResource("KRVTPSLightBase", "KRVTPS.supertype", c._SuperTypeOrder);
  Open();
  auto texts = [](const KRVListValKRVUnicodeString& names) {
    Strings out;
    for (const KRVUnicodeString& name : names) out.push_back(name.Std());
    return out;
  };
  // The two lists treat a name without a key differently. Position comes after the ordered types,
  // but its supertype Location is in none of the expected supertype lists.
  EXPECT_EQ(texts(_pDialog->TypeNames()), c._Types);
  EXPECT_EQ(texts(_pDialog->SuperTypeNames()), c._SuperTypes);
}

// Blanks, tabs and newlines around a key are ignored, as " T1,\n\tT2, T3 " shows. A repeated key
// gives its name once: "T3,T2,T1,T1" yields one Flatness. A supertype whose key is left out goes
// away, so "S3,S1" gives Note and Form without Size, and an empty order gives no supertype at all
// while the types are still listed.
const NameCase kNameCases[] = {
    {._Name = "CatalogOrderThenTheOthersLastFoundFirst",
     ._TypeOrder = " T1,\n\tT2, T3 ",
     ._SuperTypeOrder = "S1,S2,S3",
     ._Types = {"Flatness", "Dimension", "Text", "Position"},
     ._SuperTypes = {"Form", "Size", "Note"}},
    {._Name = "ReversedCatalog",
     ._TypeOrder = "T3,T2,T1,T1",
     ._SuperTypeOrder = "S3,S1",
     ._Types = {"Text", "Dimension", "Flatness", "Position"},
     ._SuperTypes = {"Note", "Form"}},
    {._Name = "NothingOrdered",
     ._TypeOrder = "",
     ._SuperTypeOrder = "",
     ._Types = {"Dimension", "Text", "Flatness", "Position"},
     ._SuperTypes = {}},
};
// The _Name of a case becomes part of the test name, so it has to be unique within the suite and
// usable inside an identifier.
INSTANTIATE_TEST_SUITE_P(Catalogs, KRVTPSWndFilterNamesTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param._Name); });

struct ChoiceListCase {
  const char* _Name;
  // A plain function pointer, so the lambdas in the table cannot capture; they get the scene as
  // their argument and change it before the dialog opens.
  void (*_Prepare)(KRVStandInScene&);
  Strings _Lines;
};
void PrintTo(const ChoiceListCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSWndFilterChoicesTest : public KRVTPSWndFilterTest,
                                   public ::testing::WithParamInterface<ChoiceListCase> {};

// The whole list is compared in order, so a superfluous line or a line in the wrong place fails as
// well as one that is absent.
TEST_P(KRVTPSWndFilterChoicesTest, OffersOnlyWhatTheSessionCanUse) {
  GetParam()._Prepare(Scene());
  Open();
  EXPECT_EQ(Choices()->GetLineTexts(), GetParam()._Lines);
}

// Each case changes one condition. "Default tolerances" appears once an annotation has the
// highlight facet, "By value" goes when the tolerance zone and the dimension limits are removed,
// and "By view" and "By capture" go together when the set's ListingFlag is 1.
const ChoiceListCase kChoiceListCases[] = {
    {._Name = "Everything",
     ._Prepare =
         [](KRVStandInScene& s) {
           s.Find("Part/Set.1/Text.1")->AddFacet("KRVITPSHighlightContent");
         },
     ._Lines = {"All", "None", "By sub-type", "By type", "By value", "Default tolerances",
                "By feature", "By view", "By capture"}},
    {._Name = "NoDefaultTolerance",
     ._Prepare = [](KRVStandInScene&) {},
     ._Lines = {"All", "None", "By sub-type", "By type", "By value", "By feature", "By view",
                "By capture"}},
    {._Name = "NoValue",
     ._Prepare =
         [](KRVStandInScene& s) {
           s.Find("Part/Set.1/Flatness.1")->RemoveFacet("KRVITPSToleranceZone");
           s.Find("Part/Set.1/Dim.1")->RemoveFacet("KRVITPSDimensionLimits");
         },
     ._Lines = {"All", "None", "By sub-type", "By type", "By feature", "By view", "By capture"}},
    {._Name = "SetNotListed",
     ._Prepare = [](KRVStandInScene& s) { s.Find("Part/Set.1")->SetValue("ListingFlag", 1); },
     ._Lines = {"All", "None", "By sub-type", "By type", "By value", "By feature"}},
};
INSTANTIATE_TEST_SUITE_P(Sessions, KRVTPSWndFilterChoicesTest,
                         ::testing::ValuesIn(kChoiceListCases),
                         [](const auto& info) { return std::string(info.param._Name); });

// _Choice serves three times: as the line to choose, as the short help expected afterwards and as
// the source of the test name. _Details includes the selection marks.
struct DetailCase {
  const char* _Choice;
  bool _DetailSensitive;
  bool _EditorSensitive;
  Strings _Details;
};
void PrintTo(const DetailCase& c, std::ostream* os) {
  *os << c._Choice;
}

class KRVTPSWndFilterDetailsTest : public KRVTPSWndFilterTest,
                                   public ::testing::WithParamInterface<DetailCase> {};

TEST_P(KRVTPSWndFilterDetailsTest, EachChoiceLineGivesItsSensitivityAndDetailLines) {
  const DetailCase& c = GetParam();
  // Without this facet "Default tolerances" is not offered, and the case that chooses it could not
  // find its line.
  Object("Part/Set.1/Text.1")->AddFacet("KRVITPSHighlightContent");
  Open();
  Choose(Choices(), c._Choice);
  EXPECT_EQ(Choices()->GetShortHelp().Std(), c._Choice);
  EXPECT_EQ(Details()->IsSensitive(), c._DetailSensitive);
  EXPECT_EQ(Piece("_EditorValeur")->IsSensitive(), c._EditorSensitive);
  EXPECT_EQ(Lines(Details()), c._Details);
  // The expected choice is the position of the text in kBuiltIn, so that array has to keep the
  // order of KRVTPSFilterChoice. "By value" is at position 4 and gives the choice of value 4.
  EXPECT_EQ(_pDialog->GetChoice(),
            Choices()->GetSelect() >= 0
                ? static_cast<KRVTPSFilterChoice>(std::distance(
                      std::begin(kBuiltIn),
                      std::find(std::begin(kBuiltIn), std::end(kBuiltIn), std::string(c._Choice))))
                : KRVTPSWndFilter::NoChoice);
}

// "By sub-type" lists the type names and "By type" the supertype names, which is easy to mix up
// with ChoiceType and ChoiceSType. In "> >" the first sign marks the selection and the second is
// the comparison. Only "By value" makes the editor sensitive.
const DetailCase kDetailCases[] = {
    {"All", false, false, {"> (none)"}},
    {"None", false, false, {"> (none)"}},
    {"By sub-type", true, false, {"> Flatness", "  Dimension", "  Text"}},
    {"By type", true, false, {"> Form", "  Size", "  Note"}},
    {"By value", true, true, {"> >", "  <", "  =", "  >=", "  <="}},
    {"Default tolerances", false, false, {"> (none)"}},
    {"By feature", false, false, {"> (none)"}},
    {"By view", true, false, {"> View.1 (Part1)"}},
    {"By capture", true, false, {"> Capture.1 (Part1)"}},
};
INSTANTIATE_TEST_SUITE_P(Choices, KRVTPSWndFilterDetailsTest, ::testing::ValuesIn(kDetailCases),
                         [](const auto& info) {
                           // Test names take no blanks or hyphens, so these are dropped: "By
                           // sub-type" becomes Bysubtype.
                           std::string name = info.param._Choice;
                           name.erase(std::remove_if(name.begin(), name.end(),
                                                     [](char ch) { return !std::isalnum(ch); }),
                                      name.end());
                           return name;
                         });

// A set held by a product occurrence names its views and captures after the occurrence's
// reference: the dialog's lines are the texts the filter finds them by.
TEST_F(KRVTPSWndFilterTest, ViewAndCaptureLinesOfAProductComponentAreWhatTheFilterFinds) {
  // The two facets make the part a product occurrence, and the object appended under the Reference
  // role supplies the text in brackets. The lines then read "View.1 (Ref1)", where the plain part
  // of the other tests gives "View.1 (Part1)".
  KRVStandInObject* part = Object("Part");
  part->AddFacet("KRVIPLMComponent");
  part->AddFacet("KRVIPLMNavOccurrence");
  KRVStandInObject* reference =
      Scene().AddObject("", "Reference", "KRVPLMReference", {"KRVIAlias"});
  reference->SetText("Alias", "Ref1");
  part->Append(KRVStandInRole::Reference, reference);
  Open();
  KRVListValKRVBaseUnknown_var all;
  for (const char* name : {"Flatness.1", "Dim.1", "Text.1"})
    all.Append(Var(std::string("Part/Set.1/") + name));
  for (auto [choice, line, kept] :
       {std::tuple{ChoiceView, "By view", "Flatness.1"}, {ChoiceCapture, "By capture", "Dim.1"}}) {
    Choose(Choices(), line);
    ASSERT_EQ(Details()->GetLineCount(), 1) << line;
    // The text goes from the list to the filter unchanged. If the dialog and the filter built the
    // name differently, the filter would keep nothing and the comparison below would fail.
    const KRVUnicodeString detail = Details()->GetLine(0);
    EXPECT_EQ(detail.Std(), std::string(choice == ChoiceView ? "View.1" : "Capture.1") + " (Ref1)");
    KRVTPSFilter filter(choice, detail, 0.0, {}, 0, nullptr, FilterModeRefine);
    KRVListValKRVBaseUnknown_var views;
    EXPECT_EQ(Names(filter.FilterTPSList(all, &views)), Strings{kept}) << line;
  }
}

// With the nondisplayed facet on all three annotations the session counts as having none, though
// the objects are still in the scene. "By value" is then no longer offered.
TEST_F(KRVTPSWndFilterTest, WithoutAnnotationsEveryDetailListEndsWithTheNoToleranceLine) {
  for (const char* name : {"Flatness.1", "Dim.1", "Text.1"})
    Object(std::string("Part/Set.1/") + name)->AddFacet("KRVITPSNonDisplayed");
  Open();
  EXPECT_TRUE(_pDialog->TypeNames().IsEmpty());
  for (const std::string& choice : Choices()->GetLineTexts()) {
    Choose(Choices(), choice);
    ASSERT_FALSE(Details()->GetLineTexts().empty()) << choice;
    // Only the last line is compared, so a list may hold other lines before it.
    EXPECT_EQ(Details()->GetLineTexts().back(), "(no annotation)") << choice;
  }
  EXPECT_EQ(Choices()->GetLineTexts(), (Strings{"All", "None", "By sub-type", "By type",
                                                "By feature", "By view", "By capture"}));
}

TEST_F(KRVTPSWndFilterTest, SelectionsSurviveRefillsByTheirText) {
  Open();
  Choose(Choices(), "By type");
  Choose(Details(), "Size");
  // The lists change (a new type comes in): the choice and the detail stay where they were.
  Named(Scene().AddTolerance("Part/Set.1", "Position.1", 0.1), "Position", "Location");
  KRVRscCatalog::SetResource("KRVTPSLightBase", "KRVTPS.supertype", "S4,S1,S2,S3");
  KRVMsgCatalog::SetMessage("KRVTPSLightBase", "S4", "Location");
  KRVTPSUpdateManager::GetUpdateManager()->ForceUpdate();
  _pDialog->BuildNameLists();
  _pDialog->Refresh();
  EXPECT_EQ(Lines(Choices())[3], "> By type");
  Choose(Choices(), "By type");
  // Size was at position 1 of Form, Size, Note and is now at position 2, since S4 puts Location
  // first. A selection kept by position would have landed on Form.
  EXPECT_EQ(Lines(Details()), (Strings{"  Location", "  Form", "> Size", "  Note"}));

  // A choice that is no longer offered leaves the first line selected.
  Choose(Choices(), "By view");
  Object("Part/Set.1")->SetValue("ListingFlag", 1);
  _pDialog->Refresh();
  EXPECT_EQ(Lines(Choices())[0], "> All");
}

TEST_F(KRVTPSWndFilterTest, ChoiceTextsMissingFromTheResourcesTakeTheBuiltInOnes) {
  // The file lists its own lines, but gives no text for "TypeView": the built-in "By view"
  // stands for it, so without views it really leaves; a line of no key is no choice.
  KRVDlgResources::Set("KRVTPSWndFilter", "_FrameGlobal._ComboFilterChoice.Liste",
                       "Tout,By view, Autre ");
  KRVDlgResources::Set("KRVTPSWndFilter", "TypeAll", "Tout");
  Object("Part/Set.1")->SetValue("ListingFlag", 1);
  Open();
  // The list resource is split at the commas without trimming, so " Autre " keeps its blanks and
  // has to be chosen with them. "By view" is recognized as the view choice and dropped, because
  // the set is not listed.
  EXPECT_EQ(Choices()->GetLineTexts(), (Strings{"Tout", " Autre "}));
  EXPECT_EQ(_pDialog->GetChoice(), ChoiceAll);
  Choose(Choices(), " Autre ");
  EXPECT_EQ(_pDialog->GetChoice(), KRVTPSWndFilter::NoChoice);
  EXPECT_EQ(_pDialog->ChoiceText(ChoiceView).Std(), "By view");
  EXPECT_EQ(_pDialog->ChoiceText(ChoiceAll).Std(), "Tout");
}

TEST_F(KRVTPSWndFilterTest, TheValueIsOneWholeFiniteNumber) {
  Open();
  auto* editor = static_cast<KRVDlgEditor*>(Piece("_EditorValeur"));
  struct Typed {
    const char* _Text;
    bool _Number;
    double _Value;
  };
  // Blanks around the number and an exponent are accepted. A unit after the number, "nan", "inf",
  // an empty text or a lone sign makes ReadValue return false, and GetValue then gives 0.0.
  for (const Typed& t : {Typed{" 0.25 ", true, 0.25}, Typed{"1e-3", true, 0.001},
                         Typed{"1.5mm", false, 0.0}, Typed{"nan", false, 0.0},
                         Typed{"inf", false, 0.0}, Typed{"", false, 0.0}, Typed{"-", false, 0.0}}) {
    editor->Type(t._Text);
    double value = -1.0;
    EXPECT_EQ(_pDialog->ReadValue(value), t._Number) << t._Text;
    EXPECT_DOUBLE_EQ(_pDialog->GetValue(), t._Value) << t._Text;
  }
  // No detail line selected: an empty detail.
  Details()->ClearLine();
  EXPECT_EQ(_pDialog->GetDetail().Std(), "");
}

TEST_F(KRVTPSWndFilterTest, ByFeatureChosenByProgramEmptiesTheDetails) {
  Open();
  Choose(Choices(), "By value");
  // The choice is set by the program here and not by a user action, yet the detail list and the
  // editor have to follow. "By value" had made both sensitive, so a state left over from it would
  // show.
  _pDialog->SelectChoice(ChoiceFeat);
  // The line is at position 5 although the choice has the value 6, because "Default tolerances" is
  // not offered in this session. Line positions and choice values must not be exchanged.
  EXPECT_EQ(Lines(Choices())[5], "> By feature");
  EXPECT_EQ(Lines(Details()), (Strings{"> (none)"}));
  EXPECT_FALSE(Details()->IsSensitive());
  EXPECT_FALSE(Piece("_EditorValeur")->IsSensitive());
}

struct RefreshCase {
  const char* _Name;
  // One tuple per filter: the choice, the detail text and the mode, in the order of the chain.
  std::vector<std::tuple<KRVTPSFilterChoice, const char*, int>> _Chain;
  std::string _Line1;
  // The last line of the box, which is the third line of text when the dashes are not counted.
  std::string _Line3;
};
void PrintTo(const RefreshCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSWndFilterRefreshTest : public KRVTPSWndFilterTest,
                                   public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(KRVTPSWndFilterRefreshTest, DescribesTheChainAndCountsWhatItKeeps) {
  Open();
  for (const auto& [choice, detail, mode] : GetParam()._Chain)
    Chain({Filter(choice, detail, mode)});
  _pDialog->Refresh();
  const std::string text = LastBoxText();
  EXPECT_EQ(text.substr(0, text.find('\n')), GetParam()._Line1);
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), GetParam()._Line3);
  // The line breaks on both sides make this match a whole line, so a total such as 30 would not
  // pass for 3.
  EXPECT_NE(text.find("\nAnnotations: 3\n"), std::string::npos);
}

// A union is written " | " and any other link " + ", while the mode of the first filter does not
// show in the text. Flatness keeps one annotation and the union with Size adds the dimension,
// giving 2. A union in first place starts from nothing, so Text gives 1, and the All after it
// keeps that 1 and does not go back to 3.
const RefreshCase kRefreshCases[] = {
    {"Empty", {}, "No filter", "Shown: 0"},
    {"One", {{ChoiceType, "Flatness", FilterModeRefine}}, "Filter: Sub-type Flatness", "Shown: 1"},
    {"Union",
     {{ChoiceType, "Flatness", FilterModeNone}, {ChoiceSType, "Size", FilterModeUnion}},
     "Filter: Sub-type Flatness | Type Size",
     "Shown: 2"},
    {"Refine",
     {{ChoiceAll, "", FilterModeNone}, {ChoiceSType, "Note", FilterModeRefine}},
     "Filter: All + Type Note",
     "Shown: 1"},
    {"FirstUnionStartsFromNothing",
     {{ChoiceType, "Text", FilterModeUnion}, {ChoiceAll, "", FilterModeNone}},
     "Filter: Sub-type Text + All",
     "Shown: 1"},
};
INSTANTIATE_TEST_SUITE_P(Chains, KRVTPSWndFilterRefreshTest, ::testing::ValuesIn(kRefreshCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(KRVTPSWndFilterTest, AnElementOfAModelIsDescribedAsAGeometricElement) {
  KRVStandInObject* edge = Scene().AddGeometry("Part/Set.1", "Edge.1");
  edge->AddFacet("KRVIAlias");
  // This alias is turned into the wording "Geometric Element"; the box shows neither the alias nor
  // the name Edge.1.
  edge->SetText("Alias", "KRVModelForSubElement");
  Open();
  KRVListValKRVBaseUnknown_var features;
  features.Append(Var("Part/Set.1/Edge.1"));
  Chain({new KRVTPSFilter(ChoiceFeat, "", 0.0, features, 0, nullptr, FilterModeRefine)});
  _pDialog->Refresh();
  EXPECT_EQ(LastBoxText().substr(0, LastBoxText().find('\n')), "Filter: Geometric Element");
}

// Text.1 counts 1. Default.2 has three TTRS and counts 3 - 1 = 2, and Default.3 has a single one
// and counts 0, which makes the 3 in the last line. The number of annotations shown stays 0,
// because the chain is empty.
TEST_F(KRVTPSWndFilterTest, DefaultTolerancesAreCountedOnePerAnnotationOrPerExtraTTRS) {
  Object("Part/Set.1/Text.1")->AddFacet("KRVITPSHighlightContent");
  // An annotation of the second implementation counts its TTRS beyond the first.
  KRVStandInObject* second = Scene().AddAnnotation("Part/Set.1", "Default.2");
  second->AddFacet("KRVITPSHighlightContent");
  second->AddFacet("KRVImplementationMorlan");
  for (const char* ttrs : {"TTRS.1", "TTRS.2", "TTRS.3"})
    Scene().AddTTRS("Part/Set.1/Default.2", ttrs);
  KRVStandInObject* single = Scene().AddAnnotation("Part/Set.1", "Default.3");
  single->AddFacet("KRVITPSHighlightContent");
  single->AddFacet("KRVImplementationMorlan");
  Scene().AddTTRS("Part/Set.1/Default.3", "TTRS.4");
  Open();
  const std::string text = LastBoxText();
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), "Shown: 0, default tolerances: 3.");
}

// The lengths are in characters, for the description, the total line and the shown line in that
// order.
struct SeparatorCase {
  int _Lengths[3];
  size_t _Dashes;
};

// The length is cut to a whole number: 35 gives 42, 7 gives 8 (from 8.4) and 1 gives 1 (from 1.2).
TEST_F(KRVTPSWndFilterTest, TheSeparatorIsTwelveTenthsOfTheLongestLine) {
  Open();
  // Lines made to measure: the description alone is line 1; the labels pad lines 2 and 3 (the
  // numbers are one digit each). "é" is one character.
  for (const SeparatorCase& c : {SeparatorCase{{20, 35, 30}, 42}, SeparatorCase{{7, 2, 3}, 8},
                                 SeparatorCase{{1, 1, 1}, 1}}) {
    std::string description;
    // "é" takes two bytes in UTF-8, so counting bytes would show. Seven characters with four "é"
    // are 11 bytes and would give 13 dashes, not 8.
    for (int i = 0; i < c._Lengths[0]; ++i) description += i % 2 ? "e" : "é";
    KRVMsgCatalog::SetMessage("KRVTPSWndFilter", "LblTotalTPSinSession",
                              std::string(static_cast<size_t>(c._Lengths[1] - 1), 'a'));
    KRVMsgCatalog::SetMessage("KRVTPSWndFilter", "LblTPSFiltered",
                              std::string(static_cast<size_t>(c._Lengths[2] - 1), 'b'));
    _pDialog->ShowInformation(false, KRVUnicodeString(description), 7, 5, 0);
    const std::string text = LastBoxText();
    const size_t first = text.find('\n') + 1;
    EXPECT_EQ(text.substr(first, text.find('\n', first) - first), std::string(c._Dashes, '-'))
        << c._Lengths[0] << "," << c._Lengths[1] << "," << c._Lengths[2];
  }
  const KRVDlgScreen::BlockedBox& box = KRVDlgScreen::BlockedBoxes().back();
  EXPECT_EQ(box._Name, "Notif");
  EXPECT_EQ(box._Title, "Information");
  EXPECT_EQ(box._Parent, "MainWindow");
  EXPECT_EQ(box._Style, 0x4004000u);
  // A negative count is left out; the description stands alone without a filter.
  KRVMsgCatalog::SetMessage("KRVTPSWndFilter", "LblTPSFiltered", "bb");
  // The first argument selects the "No filter" text, whatever the description is. The -1 leaves
  // the label "bb" without a number, where the 5 in the loop above was written after its label.
  _pDialog->ShowInformation(true, KRVUnicodeString(), 7, -1, 0);
  EXPECT_EQ(LastBoxText().substr(0, LastBoxText().find('\n')), "No filter");
  EXPECT_EQ(LastBoxText().substr(LastBoxText().rfind('\n') + 1), "bb");
}

TEST_F(KRVTPSWndFilterTest, WithoutTheNameServicesTheListsStayEmptyAndTheFailureIsReported) {
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXTypeNamesComponent);
  Open();
  EXPECT_TRUE(_pDialog->TypeNames().IsEmpty());
  EXPECT_TRUE(_pDialog->SuperTypeNames().IsEmpty());
  // Both name lists ask for the service and each fails, hence at least two entries.
  EXPECT_GE(Diagnostics(), 2u);
  Choose(Choices(), "By sub-type");
  // The annotations are still in the session; the line appears because there is no type name to
  // list.
  EXPECT_EQ(Lines(Details()), (Strings{"> (no annotation)"}));
}

}  // namespace
