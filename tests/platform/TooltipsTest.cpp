/*
 * Checks tooltips from two sides: items that an object hands out through a provider facet, and an
 * adapter reached through its tie. Items are stored on the object under a role, fetched as a list
 * and then queried for the plain or the link interface. Opening a link leaves a journal entry that
 * the tests read back. The fixture resets the platform around each test and then compares the live
 * object count.
 */
#include <gtest/gtest.h>

#include "KRVAdapterHuxTooltip.h"
#include "KRVI3DMTooltipItemProvider.h"
#include "KRVIHuxTooltip.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTooltipItem.h"

namespace {

class TooltipsTest : public ::testing::Test {
 protected:
  void SetUp() override { KRVPlatformReset::Run(); }
  void TearDown() override {
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  long _Baseline = KRVLiveObjectCount();
};

TEST_F(TooltipsTest, AProviderFacetGivesItsItemsInOrderAndOnlyLinkItemsAnswerTheLink) {
  KRVStandInObject_var object = KRVStandInObject::Create("Note.1", "KRVTPSText");
  // The facet is what makes the object answer the provider interface, so it is added before the
  // conversion below.
  ASSERT_EQ(object->AddFacet("KRVI3DMTooltipItemProvider"), S_OK);
  object->Append(KRVStandInRole::TooltipItems, KRVStandInTooltipItem::Create("T", "C"));
  // The final false makes this link not selectable, which is why OpenLink below returns S_FALSE
  // and journals nothing.
  object->Append(KRVStandInRole::TooltipItems,
                 KRVStandInTooltipItem::CreateLink("", "http://a", "", false));

  KRVI3DMTooltipItemProvider_var provider(object.get());
  ASSERT_TRUE(provider);
  KRVListValKRVBaseUnknown_var items;
  // A null entry placed first shows that the call keeps existing content. These lists count from
  // 1, so the two items land at 2 and 3.
  items.Append(KRVBaseUnknown_var());
  ASSERT_EQ(provider->GetTooltipItems(items), S_OK);
  ASSERT_EQ(items.Size(), 3);  // appended after what the list held

  KRVI3DMTooltipItem_var plain(items[2].get());
  KRVUnicodeString title, comment;
  plain->GetTitle(title);
  plain->GetComment(comment);
  EXPECT_EQ(title, "T");
  EXPECT_EQ(comment, "C");
  EXPECT_FALSE(KRVI3DMTooltipItemLink_var(items[2].get()));

  KRVI3DMTooltipItemLink_var link(items[3].get());
  ASSERT_TRUE(link);
  KRVUnicodeString text;
  link->GetLinkText(text);
  EXPECT_EQ(text, "http://a");
  EXPECT_EQ(link->IsLinkSelectable(), 0);
  EXPECT_EQ(link->OpenLink(), S_FALSE);
  EXPECT_TRUE(KRVJournal::Of("OpenLink").empty());
  object->BreakLinks();
}

TEST_F(TooltipsTest, OpeningASelectableLinkIsJournaled) {
  // With the last argument left out the link is selectable. The journal names the link's target,
  // not its text "Doc".
  KRVI3DMTooltipItemLink_var link(KRVStandInTooltipItem::CreateLink("Doc", "http://b", "").get());
  ASSERT_TRUE(link);
  EXPECT_EQ(link->OpenLink(), S_OK);
  ASSERT_EQ(KRVJournal::Of("OpenLink").size(), 1u);
  EXPECT_EQ(KRVJournal::Of("OpenLink")[0]._Object, "http://b");
}

// An adapter implementation that answers its lines, handed out through the tie.
class Lines : public KRVAdapterHuxTooltip {
 public:
  // The one method overridden here. GetDisplayInfos, called with 7 in the test, ends up in it and
  // yields this single line.
  HRESULT GetDisplayInfo(KRVListValKRVUnicodeString& lines) override {
    lines.Append("line");
    return S_OK;
  }
};

TEST_F(TooltipsTest, TheTieForwardsToTheAdapterAndItsDefaults) {
  KRVIHuxTooltip_var tooltip =
      KRVIHuxTooltip_var::Adopt(new KRVTIEKRVIHuxTooltip<Lines>(new Lines));
  KRVListValKRVUnicodeString lines;
  EXPECT_EQ(tooltip->GetDisplayInfos(lines, 7), S_OK);
  ASSERT_EQ(lines.Size(), 1);
  EXPECT_EQ(lines[1], "line");
  // From here on the answers are the adapter's defaults: a count of 1, S_FALSE with a null image,
  // and E_NOTIMPL for both hyperlink calls.
  int count = 0;
  EXPECT_EQ(tooltip->GetCount(count), S_OK);
  EXPECT_EQ(count, 1);
  KRVString image;
  EXPECT_EQ(tooltip->GetImage(image), S_FALSE);
  EXPECT_TRUE(image.IsNull());
  KRVListValKRVString ids;
  KRVListValKRVUnicodeString texts;
  EXPECT_EQ(tooltip->GetHyperLinks(ids, texts), E_NOTIMPL);
  EXPECT_EQ(tooltip->OnSelectHyperLink("1"), E_NOTIMPL);
}

}  // namespace
