/*
 * Checks a tooltip provider that gathers items from a list of objects and answers the host with
 * text lines, hyperlinks and the opening of a link. The fixture turns rows of plain data into
 * objects, builds the provider on them and reads its lists back as standard vectors, so a test
 * compares simple values. Two tables drive the line and the selection tests, while single tests
 * cover gathering, link numbering and the host's interface. Effects that a return value does not
 * show are checked through the system log and the journal, counted from the platform reset before
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRV3DMTooltipProvider.h"
#include "KRVI3DMTooltipItemProvider.h"
#include "KRVIHuxTooltip.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTooltipItem.h"
#include "KRVSysLog.h"

namespace {

// One item of a fixture: a plain item, or a link item when `_Link` is set.
struct Item {
  // Designated initialisers must name the fields in this order, so moving one breaks the tables
  // below. A text left out is an empty string, not a null pointer.
  const char* _Title = "";
  const char* _Comment = "";
  bool _Link = false;
  const char* _LinkText = "";
};

using Lines = std::vector<std::string>;

// TearDown lets go of the provider first, then breaks the objects' links and drops them, and only
// then compares the live object count with the baseline. A reference that a test or the provider
// fails to release therefore shows up as a failure of that test.
class TooltipProviderTest : public ::testing::Test {
 protected:
  void SetUp() override { KRVPlatformReset::Run(); }
  void TearDown() override {
    _pProvider = nullptr;
    for (auto& object : _Objects) object->BreakLinks();
    _Objects.clear();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }

  // An object whose item provider gives `items`, in order.
  KRVBaseUnknown_var ItemProvider(const std::vector<Item>& items) {
    // The number is taken before the object is stored below, so the first object of a test is
    // Note.1 and the second Note.2.
    KRVStandInObject_var object =
        KRVStandInObject::Create("Note." + std::to_string(_Objects.size() + 1), "KRVTPSText");
    EXPECT_EQ(object->AddFacet("KRVI3DMTooltipItemProvider"), S_OK);
    for (const Item& item : items)
      object->Append(
          KRVStandInRole::TooltipItems,
          item._Link ? KRVStandInTooltipItem::CreateLink(item._Title, item._LinkText, item._Comment)
                     : KRVStandInTooltipItem::Create(item._Title, item._Comment));
    _Objects.push_back(object);
    return KRVBaseUnknown_var(object.get());
  }

  // The fixture keeps the provider in _pProvider, so the returned reference is good only until the
  // next Build, a reset of that member or TearDown.
  KRV3DMTooltipProvider& Build(KRVListValKRVBaseUnknown_var providers) {
    _pProvider = KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(providers));
    return *_pProvider;
  }
  KRV3DMTooltipProvider& Build(const std::vector<Item>& items) {
    KRVListValKRVBaseUnknown_var providers;
    providers.Append(ItemProvider(items));
    return Build(providers);
  }

  static Lines LinesOf(KRV3DMTooltipProvider& provider) {
    KRVListValKRVUnicodeString lines;
    // EXPECT is needed here because GoogleTest's fatal ASSERT macros work only in functions that
    // return void.
    EXPECT_EQ(provider.GetDisplayInfo(lines), S_OK);
    Lines out;
    for (const KRVUnicodeString& line : lines) out.push_back(line.Std());
    return out;
  }
  // The hyperlinks as "identifier=text".
  static Lines LinksOf(KRV3DMTooltipProvider& provider) {
    KRVListValKRVString identifiers;
    KRVListValKRVUnicodeString texts;
    EXPECT_EQ(provider.GetHyperLinks(identifiers, texts), S_OK);
    EXPECT_EQ(identifiers.Size(), texts.Size());
    Lines out;
    // Both lists count from 1 and run in parallel: entry i of one belongs to entry i of the other.
    for (int i = 1; i <= identifiers.Size(); ++i)
      out.push_back(identifiers[i].Std() + "=" + texts[i].Std());
    return out;
  }

  // Taken while the fixture is constructed, so before SetUp and before the test creates any
  // object.
  long _Baseline = KRVLiveObjectCount();
  // Holds the objects until TearDown, which needs them to break their links; its size also numbers
  // the next object.
  std::vector<KRVStandInObject_var> _Objects;
  KRVVar<KRV3DMTooltipProvider> _pProvider;
};

// --- Lines, and whether there is anything to show

struct LinesCase {
  const char* _Name;
  std::vector<Item> _Items;
  Lines _Lines;
  // Kept apart from _Lines because a title or a link text gives something to show without adding a
  // line.
  bool _Shows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes, so it has to stay in the namespace of LinesCase.
void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << c._Name;
}

class TooltipLinesTest : public TooltipProviderTest,
                         public ::testing::WithParamInterface<LinesCase> {};

// In the first row the comments "a" and "b\r\nc" lose the carriage return and join as "a\nb\nc",
// which splits into three lines. "a\n\nb" keeps its empty middle line, but "a\n" gives just "a". A
// comment of only "\r" is empty once stripped, so it neither adds a line nor makes the tooltip
// show.
const LinesCase kLinesCases[] = {
    {._Name = "CommentsJoinAndCarriageReturnsGo",
     ._Items = {{._Comment = "a"}, {._Comment = "b\r\nc"}},
     ._Lines = {"a", "b", "c"},
     ._Shows = true},
    {._Name = "AnEmptyInnerLineStays",
     ._Items = {{._Comment = "a\n\nb"}},
     ._Lines = {"a", "", "b"},
     ._Shows = true},
    {._Name = "NoEmptyLastLine", ._Items = {{._Comment = "a\n"}}, ._Lines = {"a"}, ._Shows = true},
    {._Name = "AnEmptyCommentAddsNoLine",
     ._Items = {{._Comment = "a"}, {._Title = "T"}, {._Comment = "b"}},
     ._Lines = {"a", "b"},
     ._Shows = true},
    {._Name = "ATitleShowsButIsNoLine", ._Items = {{._Title = "T"}}, ._Lines = {}, ._Shows = true},
    {._Name = "ALinkTextShows",
     ._Items = {{._Link = true, ._LinkText = "http://a"}},
     ._Lines = {},
     ._Shows = true},
    {._Name = "OnlyCarriageReturnsShowNothing",
     ._Items = {{._Comment = "\r"}, {._Comment = ""}},
     ._Lines = {},
     ._Shows = false},
    {._Name = "NoItems", ._Items = {}, ._Lines = {}, ._Shows = false},
};

TEST_P(TooltipLinesTest, LinesComeFromTheCommentsInItemOrder) {
  const LinesCase& c = GetParam();
  KRV3DMTooltipProvider& provider = Build(c._Items);
  EXPECT_EQ(LinesOf(provider), c._Lines);
  EXPECT_EQ(provider.CheckTooltip(), c._Shows ? 1 : 0);
  // A fresh list, so that its size counts only what GetDisplayInfos adds.
  KRVListValKRVUnicodeString again;
  EXPECT_EQ(provider.GetDisplayInfos(again, 5), S_OK);  // one block: the index is not used
  EXPECT_EQ(again.Size(), static_cast<int>(c._Lines.size()));
  // Holds for the row without items too: an object that provides no items is no error, unlike an
  // empty provider list.
  EXPECT_TRUE(KRVSysLog::Entries().empty());
}

// GoogleTest builds test names from these strings, so each must be unique in its table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Provider, TooltipLinesTest, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(TooltipProviderTest, ALinkWithoutTextIsReportedAndShowsNothing) {
  KRV3DMTooltipProvider& provider = Build({{._Link = true}});
  EXPECT_EQ(provider.CheckTooltip(), 0);
  EXPECT_EQ(KRVSysLog::Entries().size(), 1u);
  EXPECT_EQ(LinksOf(provider), Lines{});
  // The second entry comes from GetHyperLinks: the faulty link is reported again by each of these
  // two calls, not just once per provider.
  EXPECT_EQ(KRVSysLog::Entries().size(), 2u);
}

// --- Gathering the items

TEST_F(TooltipProviderTest, ItemsAreGatheredInProviderOrderAndEveryEntryIsKept) {
  KRVListValKRVBaseUnknown_var providers;
  providers.Append(ItemProvider({{._Comment = "a1"}, {._Comment = "a2"}}));
  // Created without the item provider facet, so it can stand in the list but has no items to give.
  KRVStandInObject_var plain = KRVStandInObject::Create("Plain", "KRVTPSText");  // no provider
  providers.Append(KRVBaseUnknown_var(plain.get()));
  providers.Append(ItemProvider({{._Comment = "b1"}}));

  KRV3DMTooltipProvider& provider = Build(providers);
  EXPECT_EQ(LinesOf(provider), (Lines{"a1", "a2", "b1"}));
  EXPECT_EQ(KRVSysLog::Entries().size(), 1u);  // the entry that is no item provider
  // The entry without items keeps its place: three entries come back although only the first and
  // third supplied lines.
  ASSERT_EQ(provider.GetTooltipProviders().Size(), 3);
  EXPECT_EQ(provider.GetTooltipProviders()[2], providers[2]);
}

TEST_F(TooltipProviderTest, AnEmptyListIsReportedAndGivesAnEmptyOneBlockTooltip) {
  KRV3DMTooltipProvider& provider = Build(KRVListValKRVBaseUnknown_var());
  // The report comes from construction, as no other call has been made yet.
  EXPECT_EQ(KRVSysLog::Entries().size(), 1u);
  EXPECT_EQ(provider.GetTooltipProviders().Size(), 0);
  EXPECT_EQ(provider.CheckTooltip(), 0);
  int count = 0;
  EXPECT_EQ(provider.GetCount(count), S_OK);
  // The count is of blocks, not items, so it is 1 even with nothing to show.
  EXPECT_EQ(count, 1);
}

// --- Hyperlinks

TEST_F(TooltipProviderTest, ALinkIsNamedByItsTitleOrLinkTextAndNumberedAmongAllItems) {
  KRV3DMTooltipProvider& provider =
      Build({{._Comment = "plain"},
             {._Title = "Doc", ._Link = true, ._LinkText = "http://d"},
             {._Title = "Plain title"},
             {._Link = true, ._LinkText = "http://e"}});
  // Identifiers are positions among all four items, so the two links are 2 and 4 rather than 1 and
  // 2. Item 2 is named by its title; item 4 has none and falls back to its link text.
  EXPECT_EQ(LinksOf(provider), (Lines{"2=Doc", "4=http://e"}));
  KRVListValKRVString identifiers;
  KRVListValKRVUnicodeString texts;
  // The index 3 selects nothing: both links come back, as from GetHyperLinks.
  EXPECT_EQ(provider.GetHypersLinks(identifiers, texts, 3), S_OK);
  EXPECT_EQ(identifiers.Size(), 2);

  // Filled beforehand so the check below can tell an untouched argument from one that was set to
  // empty.
  KRVUnicodeString tip("kept");
  EXPECT_EQ(provider.GetHyperLinkTooltip("2", tip), S_OK);
  EXPECT_EQ(tip, "kept");
  EXPECT_TRUE(KRVSysLog::Entries().empty());
}

// One identifier handed to OnSelectHyperLink, with the answer and the link text expected in the
// journal.
struct SelectCase {
  const char* _Name;
  const char* _Identifier;
  HRESULT _Result;
  const char* _Opened;  // the link opened; null for none
};

void PrintTo(const SelectCase& c, std::ostream* os) {
  *os << c._Name;
}

class TooltipSelectTest : public TooltipProviderTest,
                          public ::testing::WithParamInterface<SelectCase> {};

// Items: 1 plain, 2 and 3 links.
const SelectCase kSelectCases[] = {
    {._Name = "ALinkOpens", ._Identifier = "3", ._Result = S_OK, ._Opened = "http://c"},
    {._Name = "EmptyDoesNothing", ._Identifier = "", ._Result = S_OK, ._Opened = nullptr},
    {._Name = "Zero", ._Identifier = "0", ._Result = E_UNEXPECTED, ._Opened = nullptr},
    {._Name = "PastTheItems", ._Identifier = "4", ._Result = E_UNEXPECTED, ._Opened = nullptr},
    {._Name = "Negative", ._Identifier = "-2", ._Result = E_UNEXPECTED, ._Opened = nullptr},
    {._Name = "NotANumber", ._Identifier = "x", ._Result = E_UNEXPECTED, ._Opened = nullptr},
    {._Name = "TrailingText", ._Identifier = "2x", ._Result = E_UNEXPECTED, ._Opened = nullptr},
    {._Name = "LeadingSpace", ._Identifier = " 2", ._Result = E_UNEXPECTED, ._Opened = nullptr},
    {._Name = "Overflow", ._Identifier = "4294967298", ._Result = E_UNEXPECTED, ._Opened = nullptr},
    {._Name = "APlainItem", ._Identifier = "1", ._Result = E_UNEXPECTED, ._Opened = nullptr},
};

// An identifier must be wholly a number and the position of a link. "2x" and " 2" would pass as 2
// in a lenient parse, and 4294967298 is 2 to the power 32 plus 2, so it would wrap to link 2 in 32
// bits; all three must be refused. "1" is in range but names a plain item.
TEST_P(TooltipSelectTest, OnlyThePositionOfALinkItemOpensIt) {
  const SelectCase& c = GetParam();
  KRV3DMTooltipProvider& provider =
      Build({{._Title = "P"},
             {._Title = "B", ._Link = true, ._LinkText = "http://b"},
             {._Title = "C", ._Link = true, ._LinkText = "http://c"}});
  EXPECT_EQ(provider.OnSelectHyperLink(c._Identifier), c._Result);
  const auto opened = KRVJournal::Of("OpenLink");
  if (c._Opened) {
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]._Object, c._Opened);
  } else {
    EXPECT_TRUE(opened.empty());
  }
  // A refusal is logged once. The empty identifier counts as success, so it leaves no entry.
  EXPECT_EQ(KRVSysLog::Entries().size(), c._Result == S_OK ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Provider, TooltipSelectTest, ::testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(TooltipProviderTest, SelectingALinkThatCannotOpenStillAnswersOk) {
  KRVListValKRVBaseUnknown_var providers;
  KRVStandInObject_var object = KRVStandInObject::Create("Note", "KRVTPSText");
  ASSERT_EQ(object->AddFacet("KRVI3DMTooltipItemProvider"), S_OK);
  // Built by hand because ItemProvider has no way to pass the last argument, which makes this link
  // one that does not open.
  object->Append(KRVStandInRole::TooltipItems,
                 KRVStandInTooltipItem::CreateLink("L", "http://l", "", false));
  _Objects.push_back(object);
  providers.Append(KRVBaseUnknown_var(object.get()));
  KRV3DMTooltipProvider& provider = Build(providers);
  // The answer tells that the identifier named a link, not that the link opened; the empty journal
  // shows that it did not.
  EXPECT_EQ(provider.OnSelectHyperLink("1"), S_OK);
  EXPECT_TRUE(KRVJournal::Of("OpenLink").empty());
}

// --- Through the host's interface

TEST_F(TooltipProviderTest, TheHostSeesItThroughItsTooltipInterfaceWithTheAdapterDefaults) {
  Build({{._Title = "Doc", ._Comment = "line", ._Link = true, ._LinkText = "http://d"}});
  KRVIHuxTooltip_var tooltip(_pProvider.get());
  ASSERT_TRUE(tooltip);
  EXPECT_STREQ(tooltip->IsA(), "KRV3DMTooltipProvider");

  KRVListValKRVUnicodeString lines;
  EXPECT_EQ(tooltip->GetDisplayInfos(lines, 0), S_OK);
  ASSERT_EQ(lines.Size(), 1);
  EXPECT_EQ(lines[1], "line");
  EXPECT_EQ(tooltip->OnSelectHyperLink("1"), S_OK);
  EXPECT_EQ(KRVJournal::Of("OpenLink").size(), 1u);

  // A preset text proves that S_FALSE goes with an argument left as it was.
  KRVString image("unchanged");
  EXPECT_EQ(tooltip->GetImage(image), S_FALSE);
  EXPECT_EQ(tooltip->GetImages(image, 0), S_FALSE);
  EXPECT_EQ(image, "unchanged");
  KRVUnicodeString separator;
  EXPECT_EQ(tooltip->GetValueSeparator(separator), S_FALSE);
  EXPECT_TRUE(separator.IsNull());

  // The host holds the tooltip after its creator let go.
  KRV3DMTooltipProvider* raw = _pProvider.get();
  // From here only the interface variable keeps the provider alive, so raw must not be used after
  // it goes out of scope. That happens before TearDown counts the live objects.
  _pProvider = nullptr;
  EXPECT_EQ(LinesOf(*raw).size(), 1u);
}

}  // namespace
