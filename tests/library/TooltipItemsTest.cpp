#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipItemURL.h"
#include "KRVComponentBase.h"
#include "KRVContextualHelpHeader.h"
#include "KRVDisplaySceneTest.h"
#include "KRVI3DMTooltipItemLink.h"
#include "KRVI3DMTooltipItemProvider.h"
#include "KRVSettingRepository.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVWideString.h"

namespace {

// What an item shows, as "title|comment" for a plain item and "title|comment|link|selectable"
// for a link item.
std::string Describe(KRVBaseUnknown* object) {
  // Constructing the handle asks the object for the interface; an empty handle means the object
  // does not have it.
  KRVI3DMTooltipItem_var item(object);
  if (!item) return "not an item";
  KRVUnicodeString title, comment, link;
  item->GetTitle(title);
  item->GetComment(comment);
  std::string text = title.Std() + "|" + comment.Std();
  // The interface decides, not the class's methods: a comment item can be asked for a link text
  // directly, yet is described as "T|C" because it does not answer as a link item.
  if (KRVI3DMTooltipItemLink_var asLink(object); asLink) {
    asLink->GetLinkText(link);
    text += "|" + link.Std() + "|" + std::to_string(asLink->IsLinkSelectable());
  }
  return text;
}

class TooltipItemsTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    // Opening a link needs this header; a test that drops it sees OpenLink fail.
    _pHelp = KRVVar<KRVContextualHelpHeader>::Adopt(new KRVContextualHelpHeader);
  }
  void TearDown() override {
    _pHelp = nullptr;
    // Removes a "LinkSchemes" value a test may have written, so the next test starts again from
    // the default schemes.
    KRVSettingRepository::Remove(KRV3DMTooltipLinkRepository);
    KRVDisplaySceneTest::TearDown();
  }

  static constexpr const char* KRV3DMTooltipLinkRepository = "KRVDfuTooltip";

  // A new URL item, seen through its link interface.
  static KRVI3DMTooltipItemLink_var URL(const char* link, unsigned char selectable = 1) {
    // The link is passed twice, as the provider's URL items also show it both as title and as
    // link. The returned handle has to keep the item alive, because the local one ends with this
    // function.
    auto item = KRVVar<KRV3DMTooltipItemURL>::Adopt(
        new KRV3DMTooltipItemURL(KRVUnicodeString(link), KRVUnicodeString(link), "", selectable));
    return KRVI3DMTooltipItemLink_var(item.get());
  }

  KRVVar<KRVContextualHelpHeader> _pHelp;
};

TEST_F(TooltipItemsTest, ACommentItemHasNoLinkAndOpensNothing) {
  auto item = KRVVar<KRV3DMTooltipItemComment>::Adopt(new KRV3DMTooltipItemComment("T", "C"));
  EXPECT_EQ(Describe(item.get()), "T|C");
  // Starts with some text so that the check below can tell an emptied string from one left
  // untouched.
  KRVUnicodeString link = "unchanged";
  EXPECT_EQ(item->GetLinkText(link), S_OK);
  EXPECT_EQ(link, "");
  EXPECT_EQ(item->IsLinkSelectable(), 0);
  // 1 is not S_OK but not a failure code either: FAILED is false for it. It says that there was
  // nothing to open.
  EXPECT_EQ(item->OpenLink(), 1);
  EXPECT_TRUE(KRVContextualHelpHeader::Opened().empty());
}

// A link, the status OpenLink should return and whether the link should reach the help.
struct OpenCase {
  const char* _Name;
  const char* _Link;
  HRESULT _Status;
  bool _Opens;
};

class OpenLinkTest : public TooltipItemsTest, public ::testing::WithParamInterface<OpenCase> {};

// A link is the model's: only well-formed addresses of the allowed schemes reach the help.
TEST_P(OpenLinkTest, OpensOnlyWellFormedLinksOfAllowedSchemes) {
  const OpenCase& c = GetParam();
  size_t diagnostics = Diagnostics();
  EXPECT_EQ(URL(c._Link)->OpenLink(), c._Status);
  if (c._Opens) {
    // The link arrives exactly as written: a scheme in capitals is accepted but not rewritten.
    EXPECT_EQ(KRVContextualHelpHeader::Opened(), std::vector<std::string>{c._Link});
    // The link is the help's one argument for the time of the command only.
    EXPECT_EQ(Journal({"SetHeaderArgument"}),
              (std::vector<std::string>{
                  std::string("SetHeaderArgument KRVContextualHelpCommand ") + c._Link,
                  "SetHeaderArgument KRVContextualHelpCommand"}));
    EXPECT_EQ(Diagnostics(), diagnostics);
  } else {
    // Nothing may have been handed over, not even for a moment: the journal would show an argument
    // that was set and then cleared.
    EXPECT_TRUE(KRVContextualHelpHeader::Opened().empty());
    EXPECT_TRUE(Journal({"SetHeaderArgument"}).empty());
    EXPECT_EQ(Diagnostics(), diagnostics + 1) << "a refused link is reported";
  }
  // Holds on both paths: the argument is cleared after an opened link and was never set for a
  // refused one.
  EXPECT_EQ(_pHelp->GetStringArgument(), "");
}

// No setting is written here, so these are the default schemes: https, http, mailto and file. The
// last four refusals have an allowed scheme and fail on their form: a line break, a control
// character that is correctly encoded, a lead byte with no byte after it, and a character encoded
// in more bytes than UTF-8 permits.
INSTANTIATE_TEST_SUITE_P(Links, OpenLinkTest,
                         ::testing::ValuesIn(std::vector<OpenCase>{
                             {"Https", "https://example.org/drawing?a=1#b", S_OK, true},
                             {"Mailto", "mailto:quality@example.org", S_OK, true},
                             {"File", "file:///srv/docs/part.pdf", S_OK, true},
                             {"SchemeCaseIgnored", "HTTP://example.org", S_OK, true},
                             {"Javascript", "javascript:alert(1)", E_UNEXPECTED, false},
                             {"Data", "data:text/html,<b>x</b>", E_UNEXPECTED, false},
                             {"Relative", "docs/page.html", E_UNEXPECTED, false},
                             {"Newline", "https://example.org/\nrm -rf", E_UNEXPECTED, false},
                             {"C1Control", "https://example.org/\xC2\x85", E_UNEXPECTED, false},
                             {"BrokenUtf8", "https://example.org/\xC3", E_UNEXPECTED, false},
                             {"Overlong", "https://example.org/\xC0\xAF", E_UNEXPECTED, false},
                         }),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(TooltipItemsTest, TheSettingDecidesWhichSchemesOpen) {
  // Blanks and capitals in the setting are tolerated. The value replaces the default list instead
  // of extending it, so http and mailto, which open without a setting, are refused here.
  KRVSettingRepository::Create(KRV3DMTooltipLinkRepository).WriteSetting("LinkSchemes", " HTTPS ");
  EXPECT_EQ(URL("http://example.org")->OpenLink(), E_UNEXPECTED);
  EXPECT_EQ(URL("mailto:a@example.org")->OpenLink(), E_UNEXPECTED);
  EXPECT_EQ(URL("https://example.org")->OpenLink(), S_OK);
  EXPECT_EQ(KRVContextualHelpHeader::Opened(), std::vector<std::string>{"https://example.org"});
}

TEST_F(TooltipItemsTest, AnUnopenableURLStartsNothing) {
  // Not selectable: answered 1, not reported.
  size_t diagnostics = Diagnostics();
  // The address itself would open; only the flag stops it. That is a normal answer, unlike the two
  // failures below, which return E_UNEXPECTED.
  EXPECT_EQ(URL("https://example.org", 0)->OpenLink(), 1);
  EXPECT_EQ(Diagnostics(), diagnostics);
  // No current editor.
  KRVFrmEditor_var editor(KRVFrmEditor::GetCurrentEditor());
  KRVFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(URL("https://example.org")->OpenLink(), E_UNEXPECTED);
  // The editor is put back before the next check, so that the missing help header is the only
  // cause of failure there.
  KRVFrmEditor::SetCurrentEditor(editor);
  // No help command.
  _pHelp = nullptr;
  EXPECT_EQ(URL("https://example.org")->OpenLink(), E_UNEXPECTED);
  // Covers all three attempts above together.
  EXPECT_TRUE(KRVContextualHelpHeader::Opened().empty());
}

// The light item provider on a light object of the scene.
class LightItemProviderTest : public TooltipItemsTest {
 protected:
  void SetUp() override {
    TooltipItemsTest::SetUp();
    // Registers the factory through which the provider gets its PLM services; without it the
    // provider fails.
    KRVComponentBaseRegistry::Set(KRVComponentFamily::MBX, KRVMBXPLMServicesComponent,
                                  &KRVStandInMBXPLMServices::Create);
    // With both flags off the objects are outside light mode and therefore selectable. Tests that
    // need another state set it themselves.
    KRVStandInMBXPLMServices::SetFlags(false, false);
    Scene().AddProduct("", "Root");
  }
  void TearDown() override {
    // In the test that removes the component itself this is a second removal, which has to be
    // harmless.
    Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXPLMServicesComponent);
    KRVStandInMBXPLMServices::SetFlags(false, false);
    // Runs after each provider test, so a string leaked on any path a test takes is caught without
    // a check of its own.
    EXPECT_EQ(KRVLiveWideStringCount(), 0) << "a wide string of the model was not freed";
    EXPECT_TRUE(Journal({"FreeUnknownWideString"}).empty()) << "a wide string freed twice";
    TooltipItemsTest::TearDown();
  }

  // The counter gives each object its own name, "Light.1", "Light.2" and so on, so a test can
  // create several in a loop under the same root.
  KRVStandInObject* Light(const char* lateType, const std::vector<std::string>& facets) {
    return Scene().AddObject("Root", "Light." + std::to_string(++_Count), lateType, facets);
  }

  // The descriptions of the object's items; "E_FAIL" when the provider fails, "no provider".
  static std::vector<std::string> Items(KRVBaseUnknown* object) {
    // Three outcomes stay distinct: no provider and a failing provider each give a one-element
    // list with a word, while a provider with nothing to say gives an empty list.
    KRVI3DMTooltipItemProvider_var provider(object);
    if (!provider) return {"no provider"};
    KRVListValKRVBaseUnknown_var items;
    if (FAILED(provider->GetTooltipItems(items))) return {"failed"};
    std::vector<std::string> described;
    for (const KRVBaseUnknown_var& item : items) described.push_back(Describe(item.get()));
    return described;
  }

  int _Count = 0;
};

// The facets and texts given to one object, and the descriptions of the items expected from it.
struct TextCase {
  const char* _Name;
  std::vector<std::string> _Facets;
  std::vector<std::pair<std::string, std::string>> _Texts;
  std::vector<std::string> _Items;
};

class LightItemTextTest : public LightItemProviderTest,
                          public ::testing::WithParamInterface<TextCase> {};

TEST_P(LightItemTextTest, BuildsTheItemsOfTheObjectInOrder) {
  const TextCase& c = GetParam();
  KRVStandInObject* object = Light("KRVTPSLightTPS", c._Facets);
  // Both limits are set in every case, but they appear only when the object has the limits facet
  // and a "LimitsName"; the "FlagNote" case has neither and shows no limits.
  object->SetValue("LowerLimit", -0.1);
  object->SetValue("UpperLimit", 0.2);
  // A text the table does not list is never set, which is how the cases without a limits name come
  // about.
  for (const auto& [key, text] : c._Texts) object->SetText(key, text);
  EXPECT_EQ(Items(object), c._Items);
}

// Also used by the sign test further down.
const std::vector<std::string> kLimits = {"KRVITPSDimensionLimits"};

// Items come as limits, then URLs, then at most one text, whatever the order of the facets. The
// second text is cut at its first '#': "Head#Tail#More" gives a line "Head" and a line
// "(Tail#More)" below the limits, in the same item. For the one text the first source with content
// wins: the text facet before the flag note, hyperlinks before the note, and an empty source is
// passed over. The on-demand text needs the attribute facet as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, LightItemTextTest,
    ::testing::ValuesIn(std::vector<TextCase>{
        {"Limits", kLimits, {{"LimitsName", "L"}}, {"|L (-0.1 / +0.2)"}},
        {"LimitsWithoutNameGiveOnlyTheSecondText",
         kLimits,
         {{"SecondText", "Head#Tail"}},
         {"|Head\n(Tail)"}},
        {"LimitsAndSecondText",
         kLimits,
         {{"LimitsName", "L"}, {"SecondText", "Head#Tail#More"}},
         {"|L (-0.1 / +0.2)\nHead\n(Tail#More)"}},
        {"SecondTextWithoutHashIsAllHead",
         kLimits,
         {{"LimitsName", "L"}, {"SecondText", "Head"}},
         {"|L (-0.1 / +0.2)\nHead"}},
        {"NoLimitsText", kLimits, {}, {}},
        {"URLs",
         {"KRVIDMUURLLink"},
         {{"URL1", "https://a.example"}, {"URL2", "mailto:b@example.org"}},
         {"https://a.example||https://a.example|1",
          "mailto:b@example.org||mailto:b@example.org|1"}},
        {"TextFacetBeforeFlagNote",
         {"KRVITPSTextSource", "KRVITPSFlagNote"},
         {{"Text", "text"}, {"FlagNote", "flag"}},
         {"|text"}},
        {"FlagNote", {"KRVITPSFlagNote"}, {{"FlagNote", "flag"}}, {"|flag"}},
        {"HyperlinksWhenTheTextIsEmpty",
         {"KRVITPSTextSource", "KRVIMBXHyperlinksManager", "KRVITPSNoteSource"},
         {{"Text", ""}, {"Hyperlinks", "links"}, {"Note", "note"}},
         {"|links"}},
        {"NoteLast",
         {"KRVIMBXHyperlinksManager", "KRVITPSNoteSource", "KRVITTRSOnDemandDisplay"},
         {{"Note", "note"}, {"OnDemandText", "on demand"}},
         {"|note"}},
        {"OnDemandOnlyForAnAttribute",
         {"KRVITTRSOnDemandDisplay"},
         {{"OnDemandText", "on demand"}},
         {}},
        {"AttributeOnDemand",
         {"KRVITPSAttribute", "KRVITTRSOnDemandDisplay"},
         {{"OnDemandText", "on demand"}},
         {"|on demand"}},
        {"LimitsThenURLsThenText",
         {"KRVITPSTextSource", "KRVIDMUURLLink", "KRVITPSDimensionLimits"},
         {{"Text", "text"}, {"URL1", "https://a.example"}, {"LimitsName", "L"}},
         {"|L (-0.1 / +0.2)", "https://a.example||https://a.example|1", "|text"}},
    }),
    [](const auto& info) { return std::string(info.param._Name); });

TEST_F(LightItemProviderTest, TheUpperLimitCarriesItsOwnSign) {
  struct Case {
    double _Lower, _Upper;
    const char* _Text;
  };
  // The lower limit is printed as it is, and the upper one gets a '+' unless it is negative: 0.2
  // becomes "+0.2", 0 becomes "+0", and -0.05 keeps its minus. Small values switch to exponent
  // form, as in "+1e-07".
  for (const Case& c : {Case{-0.1, 0.2, "|L (-0.1 / +0.2)"}, Case{-0.1, -0.05, "|L (-0.1 / -0.05)"},
                        Case{0, 0, "|L (0 / +0)"}, Case{0.25, 1e-07, "|L (0.25 / +1e-07)"}}) {
    KRVStandInObject* object = Light("KRVTPSLightCG", kLimits);
    object->SetText("LimitsName", "L");
    object->SetValue("LowerLimit", c._Lower);
    object->SetValue("UpperLimit", c._Upper);
    EXPECT_EQ(Items(object), std::vector<std::string>{c._Text});
  }
}

// Light objects are selectable with full highlight or outside light mode; an attribute that is
// not selectable has no items, others keep theirs with links that cannot be opened.
TEST_F(LightItemProviderTest, SelectabilityFollowsTheLightModeFlags) {
  // The two service flags, the type of the object and the items expected under them.
  struct Case {
    bool _LightMode, _FullHighlight;
    const char* _LateType;
    std::vector<std::string> _Items;
  };
  const std::vector<std::string> selectable = {"https://a.example||https://a.example|1", "|text"};
  // Differs from the list above in the last digit only: the link is still displayed but cannot be
  // opened, and the text item is unaffected.
  const std::vector<std::string> notSelectable = {"https://a.example||https://a.example|0",
                                                  "|text"};
  // Selectable means not in light mode, or full highlight. Light mode without full highlight is
  // therefore the one losing combination: it empties the attribute's list but only turns the
  // view's link digit from 1 to 0.
  for (const Case& c : {Case{true, false, "KRVTPSLightAttribute", {}},
                        Case{true, true, "KRVTPSLightAttribute", selectable},
                        Case{false, false, "KRVTPSLightAttribute", selectable},
                        Case{true, false, "KRVTPSLightView", notSelectable},
                        Case{true, true, "KRVTPSLightCapture", selectable}}) {
    // Set before the items are asked for, since the provider's answer depends on the flags.
    KRVStandInMBXPLMServices::SetFlags(c._LightMode, c._FullHighlight);
    std::vector<std::string> facets = {"KRVIDMUURLLink", "KRVITPSTextSource"};
    // The attribute has to carry the attribute facet as well as the matching late type; the other
    // types go without it.
    if (std::string(c._LateType) == "KRVTPSLightAttribute") facets.push_back("KRVITPSAttribute");
    KRVStandInObject* object = Light(c._LateType, facets);
    object->SetText("URL1", "https://a.example");
    object->SetText("Text", "text");
    EXPECT_EQ(Items(object), c._Items) << c._LateType << " " << c._LightMode << c._FullHighlight;
  }
}

TEST_F(LightItemProviderTest, OnlyTheFiveLightTypesHaveTheProvider) {
  // The facet list is empty, so the provider can come only from the late type. The second loop
  // shows that neither a similar name such as "KRVTPSLightSet" nor an ordinary text is enough.
  for (const char* type : {"KRVTPSLightTPS", "KRVTPSLightCapture", "KRVTPSLightAttribute",
                           "KRVTPSLightView", "KRVTPSLightCG"})
    EXPECT_TRUE(KRVI3DMTooltipItemProvider_var(Light(type, {}))) << type;
  for (const char* type : {"KRVTPSSubNode", "KRVTPSLightSet", "KRVTPSText"})
    EXPECT_FALSE(KRVI3DMTooltipItemProvider_var(Light(type, {}))) << type;
}

TEST_F(LightItemProviderTest, WithoutThePLMServicesItFailsAndGivesNothing) {
  // Undoes the registration made in set-up. The object still gets a text, so in normal conditions
  // there would be an item to return.
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXPLMServicesComponent);
  KRVStandInObject* object = Light("KRVTPSLightTPS", {"KRVITPSTextSource"});
  object->SetText("Text", "text");
  size_t diagnostics = Diagnostics();
  // The failure reaches the caller as a failed status, not as an empty list, and is reported once.
  EXPECT_EQ(Items(object), std::vector<std::string>{"failed"});
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
}

// A provided link opens through the help, a refused one does not.
TEST_F(LightItemProviderTest, AProvidedLinkOpensThroughTheHelp) {
  KRVStandInObject* object = Light("KRVTPSLightTPS", {"KRVIDMUURLLink"});
  object->SetText("URL1", "https://a.example/doc");
  object->SetText("URL2", "javascript:void(0)");
  KRVI3DMTooltipItemProvider_var provider(object);
  KRVListValKRVBaseUnknown_var items;
  ASSERT_EQ(provider->GetTooltipItems(items), S_OK);
  // The refused address is counted too: the provider lists links without judging them, and the
  // check comes when one is opened.
  ASSERT_EQ(items.Size(), 2);
  // This list is indexed from 1, so with two items the valid positions are 1 and 2.
  EXPECT_EQ(KRVI3DMTooltipItemLink_var(items[1].get())->OpenLink(), S_OK);
  EXPECT_EQ(KRVI3DMTooltipItemLink_var(items[2].get())->OpenLink(), E_UNEXPECTED);
  // Only the first link got through; the refused one left no trace in the help.
  EXPECT_EQ(KRVContextualHelpHeader::Opened(), std::vector<std::string>{"https://a.example/doc"});
}

}  // namespace
