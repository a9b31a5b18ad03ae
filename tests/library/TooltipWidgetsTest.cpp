#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipItemURL.h"
#include "KRV3DMTooltipProvider.h"
#include "KRVBaseUnknown_WR.h"
#include "KRVComponentRegistry.h"
#include "KRVContextualHelpHeader.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVDfuTooltip.h"
#include "KRVDfuTooltipBlock.h"
#include "KRVDfuTooltipItem.h"
#include "KRVDisplaySceneTest.h"
#include "KRVISYPCollection.h"
#include "KRVSYPIntrospectable.h"
#include "KRVSYPMetaClassRegistry.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTooltipItem.h"
#include "KRVVidFraDialogBox.h"
#include "KRVViewer.h"

namespace {

using Strings = std::vector<std::string>;

// A widget of the library made by its styled-widget class, as the toolkit makes it.
template <class W>
KRVVar<W> MakeWidget(const char* className) {
  // EXPECT_TRUE only records a failure, so the caller still gets a null handle when the class
  // cannot be made or has another type. An object of the wrong type is released here because no
  // handle owns it; one of the right type is adopted, which passes its creation reference to the
  // returned handle.
  KRVBaseUnknown* object = KRVSYPMetaClassRegistry::CreateInstance(className);
  W* widget = dynamic_cast<W*>(object);
  EXPECT_TRUE(widget) << className;
  if (!widget && object) object->Release();
  return KRVVar<W>::Adopt(widget);
}

std::string Property(KRVBaseUnknown* widget, const char* name) {
  KRVISYPIntrospectable_var introspectable(widget);
  KRVSYPValue value;
  if (FAILED(introspectable->GetProperty(name, value))) return "<none>";
  return value.ToText();
}

// The temporary handle ends with the return statement, so the raw pointer is good only as long as
// the widget or the test holds the collection. Callers that go on to use it check it with
// ASSERT_TRUE first where it is stored.
KRVISYPCollection* Stack(KRVBaseUnknown* collection) {
  return KRVISYPCollection_var(collection).get();
}

class TooltipWidgetsTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    // Made before any widget and held for the whole test; the click test reads through the static
    // functions of its class which links were opened.
    _pHelp = KRVVar<KRVContextualHelpHeader>::Adopt(new KRVContextualHelpHeader);
    Scene().AddProduct("", "Root");
  }
  // The help header and the set display controller go first, while the scene still exists; the
  // base class then takes the scene down.
  void TearDown() override {
    _pHelp = nullptr;
    KRVDfuAnnotationSetDisplayController::Remove();
    KRVDisplaySceneTest::TearDown();
  }

  // A model object whose item provider gives `items`.
  KRVStandInObject* ItemProvider(const std::vector<KRVBaseUnknown_var>& items) {
    // The counter goes up before it is used, so the first provider of a test is "Provider.1" and
    // the next "Provider.2", and two providers under Root never share a name. Callers use the raw
    // pointer without releasing it.
    KRVStandInObject* object = Scene().AddObject("Root", "Provider." + std::to_string(++_Count),
                                                 "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
    // The items keep the order of the argument, which the tests rely on when they look up widgets
    // by position.
    for (const KRVBaseUnknown_var& item : items) object->Append(KRVStandInRole::TooltipItems, item);
    return object;
  }
  static KRVBaseUnknown_var Comment(const char* title, const char* comment) {
    return KRVBaseUnknown_var::Adopt(new KRV3DMTooltipItemComment(title, comment));
  }
  static KRVBaseUnknown_var URL(const char* title, const char* link) {
    return KRVBaseUnknown_var::Adopt(new KRV3DMTooltipItemURL(title, link, "", 1));
  }
  static KRVVar<KRV3DMTooltipProvider> Provider(const std::vector<KRVBaseUnknown*>& providers) {
    // The list holds handles to plain objects, so a test can slip in an entry that is no item
    // provider, such as Root, and see how the tooltip treats it.
    KRVListValKRVBaseUnknown_var list;
    for (KRVBaseUnknown* provider : providers) list.Append(KRVBaseUnknown_var(provider));
    return KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(list));
  }

  KRVVar<KRVContextualHelpHeader> _pHelp;
  int _Count = 0;
};

// _Link decides which fields are used: a link case takes the title and the link text, a comment
// case the title and the comment. The field that is not used stays empty. _Properties holds the
// expected values as the text that Property returns.
struct ItemCase {
  const char* _Name;
  bool _Link;
  const char* _Title;
  const char* _LinkText;
  const char* _Comment;
  // IsTitleHyperlink, TitleVisibility, CommentVisibility, Title, LinkTooltip, Comment
  Strings _Properties;
};

class TooltipItemWidgetTest : public TooltipWidgetsTest,
                              public ::testing::WithParamInterface<ItemCase> {};

TEST_P(TooltipItemWidgetTest, ShowsTheItemThroughItsReadOnlyProperties) {
  const ItemCase& c = GetParam();
  KRVBaseUnknown_var item = c._Link ? URL(c._Title, c._LinkText) : Comment(c._Title, c._Comment);
  auto widget = MakeWidget<KRVDfuTooltipItem>("KRVDfuTooltipItem");
  widget->SetItem(KRVI3DMTooltipItem_var(item.get()));

  Strings properties;
  // The names run in the order of _Properties, so the whole list can be compared in one go after
  // the loop.
  for (const char* name : {"IsTitleHyperlink", "TitleVisibility", "CommentVisibility", "Title",
                           "LinkTooltip", "Comment"}) {
    properties.push_back(Property(widget.get(), name));
    // The same integer is written to the text properties as well, and the refusal must be
    // E_UNEXPECTED for each of the six. This comes before the style checks, so a write that got
    // through could show up there.
    EXPECT_EQ(widget->SetProperty(name, KRVSYPValue(1)), E_UNEXPECTED) << name << " is read-only";
  }
  EXPECT_EQ(properties, c._Properties);
  // The item's style shows them.
  EXPECT_EQ(widget->GetAppliedStyle(), "KRVDfuTooltip.sypstyle/TooltipItem");
  // The two entries are read by position: the title text comes first, its visibility second.
  // Indexes 3 and 1 pick Title and TitleVisibility out of the expected list.
  auto attributes = widget->GetStyleAttributes();
  EXPECT_EQ(attributes.at(0),
            (std::pair<std::string, std::string>{"TitleLabel.Text", c._Properties[3]}));
  EXPECT_EQ(attributes.at(1),
            (std::pair<std::string, std::string>{"TitleLabel.Visible", c._Properties[1]}));
}

INSTANTIATE_TEST_SUITE_P(
    Items, TooltipItemWidgetTest,
    ::testing::ValuesIn(std::vector<ItemCase>{
        {"Comment", false, "T", "", "C", {"0", "1", "1", "T", "", "C"}},
        {"LinkTextAsTitle",
         true,
         "",
         "https://a.example",
         "",
         {"1", "1", "0", "https://a.example", "https://a.example", ""}},
        {"LinkWithTitle",
         true,
         "Drawing",
         "https://a.example",
         "",
         {"1", "1", "0", "Drawing", "https://a.example", ""}},
        {"NothingToShow", false, "", "", "", {"0", "0", "0", "", "", ""}},
        {"LinkWithoutTitleOrText", true, "", "", "", {"1", "0", "0", "", "", ""}},
    }),
    [](const auto& info) { return std::string(info.param._Name); });

TEST_F(TooltipWidgetsTest, AnItemWidgetWithoutItemShowsNothingAndSaysSo) {
  auto widget = MakeWidget<KRVDfuTooltipItem>("KRVDfuTooltipItem");
  // Taken after the widget is made, so only the two reads below count. Each read without an item
  // is expected to add one report, hence the difference of 2.
  size_t diagnostics = Diagnostics();
  EXPECT_EQ(Property(widget.get(), "Title"), "");
  EXPECT_EQ(Property(widget.get(), "IsTitleHyperlink"), "0");
  EXPECT_EQ(Diagnostics(), diagnostics + 2);
}

TEST_F(TooltipWidgetsTest, AClickOnTheTitleOpensTheLinkOfALinkItemOnly) {
  struct Case {
    KRVBaseUnknown_var _Item;
    Strings _Opened;
  };
  // Opening depends on the item and on the link itself: the https link opens once, while the link
  // item with a javascript: text and the comment item open nothing. The click returns S_OK in all
  // three cases, so the list of opened links is what tells them apart.
  for (const Case& c :
       {Case{URL("Drawing", "https://a.example/drawing"), {"https://a.example/drawing"}},
        Case{URL("", "javascript:alert(1)"), {}}, Case{Comment("T", "C"), {}}}) {
    // The list of opened links is kept by the class, not by the widget; without this the link of
    // the first case would still be there in the next two.
    KRVContextualHelpHeader::ClearOpened();
    auto widget = MakeWidget<KRVDfuTooltipItem>("KRVDfuTooltipItem");
    widget->SetItem(KRVI3DMTooltipItem_var(c._Item.get()));
    // Shows that the handler is connected for each kind of item, so an empty list after the click
    // is not the result of a missing connection.
    ASSERT_EQ(widget->CountEventHandlers("TitleEditLink"), 1);
    EXPECT_EQ(widget->RaiseTrigger("TitleLabel.Click"), S_OK);
    EXPECT_EQ(KRVContextualHelpHeader::Opened(), c._Opened);
  }
}

TEST_F(TooltipWidgetsTest, ABlockStacksOneItemWidgetPerItemAndRefillsFromScratch) {
  // Root is an object but no tooltip item, and it stands in the middle on purpose: three entries
  // must give two widgets and one report, and the entry after it must still be taken.
  KRVStandInObject* provider = ItemProvider(
      {Comment("A", "a"), KRVBaseUnknown_var(Scene().Find("Root")), URL("", "https://b.example")});
  auto block = MakeWidget<KRVDfuTooltipBlock>("KRVDfuTooltipBlock");
  size_t diagnostics = Diagnostics();
  block->SetItemProvider(KRVI3DMTooltipItemProvider_var(provider));
  EXPECT_EQ(Diagnostics(), diagnostics + 1) << "the entry that is no item is reported";
  EXPECT_EQ(block->GetAppliedStyle(), "KRVDfuTooltip.sypstyle/TooltipBlock");
  KRVISYPCollection* stack = Stack(block->GetStackItems());
  ASSERT_TRUE(stack);
  ASSERT_EQ(stack->GetCount(), 2);
  // Positions in the collection start at 1. The skipped entry leaves no gap, so the link, third in
  // the provider, is found at position 2.
  EXPECT_EQ(Property(stack->GetItem(1), "Title"), "A");
  EXPECT_EQ(Property(stack->GetItem(2), "Title"), "https://b.example");
  EXPECT_EQ(Property(block.get(), "StackItems"), "[KRVSYPCollection]");
  // The change of StackItems is announced once for a whole fill, not once per item: two items give
  // a count of 1, and the refill below brings it to 2.
  EXPECT_EQ(block->ModifyCount("StackItems"), 1);

  // A refill keeps the collection and drops the old widgets.
  KRVBaseUnknown_WR oldWidget(stack->GetItem(1));
  // The weak reference does not keep the old widget alive, so it can tell whether the refill let
  // go of it. A plain handle would hold the widget and defeat the check.
  block->SetItemProvider(KRVI3DMTooltipItemProvider_var(ItemProvider({Comment("C", "c")})));
  EXPECT_TRUE(oldWidget.Expired());
  // The same pointer must come back, which is also why `stack` can still be used for the checks
  // after the refill.
  EXPECT_EQ(Stack(block->GetStackItems()), stack);
  ASSERT_EQ(stack->GetCount(), 1);
  EXPECT_EQ(Property(stack->GetItem(1), "Title"), "C");
  EXPECT_EQ(block->ModifyCount("StackItems"), 2);
}

TEST_F(TooltipWidgetsTest, ATooltipStacksOneBlockPerItemProviderAndARefillLeavesTheNewOnes) {
  KRVStandInObject* first = ItemProvider({Comment("A", "a")});
  KRVStandInObject* second = ItemProvider({Comment("B", "b"), Comment("C", "c")});
  auto tooltip = MakeWidget<KRVDfuTooltip>("KRVDfuTooltip");
  // Root stands between the two real providers, so the block of `second` has to move up to
  // position 2, where its two items identify it.
  KRVVar<KRV3DMTooltipProvider> mixed = Provider({first, Scene().Find("Root"), second});
  size_t diagnostics = Diagnostics();
  tooltip->SetTooltipProvider(mixed.get());
  EXPECT_EQ(Diagnostics(), diagnostics + 1) << "the entry that is no item provider is reported";
  EXPECT_EQ(tooltip->GetAppliedStyle(), "KRVDfuTooltip.sypstyle/TooltipMain");
  KRVISYPCollection* blocks = Stack(tooltip->GetStackItems());
  ASSERT_TRUE(blocks);
  ASSERT_EQ(blocks->GetCount(), 2);
  auto* secondBlock = dynamic_cast<KRVDfuTooltipBlock*>(blocks->GetItem(2));
  ASSERT_TRUE(secondBlock);
  EXPECT_EQ(Stack(secondBlock->GetStackItems())->GetCount(), 2);
  EXPECT_EQ(tooltip->ModifyCount("StackItems"), 1);

  KRVBaseUnknown_WR oldBlock(blocks->GetItem(1));
  // The order is swapped, so position 1 now belongs to `second` and its first title is "B" instead
  // of "A". The provider is a temporary that the caller drops at the end of this statement, while
  // `blocks` is still the collection fetched before the refill.
  tooltip->SetTooltipProvider(Provider({second, first}));
  EXPECT_TRUE(oldBlock.Expired()) << "a refill frees the old tree";
  ASSERT_EQ(blocks->GetCount(), 2);
  EXPECT_EQ(
      Property(
          Stack(dynamic_cast<KRVDfuTooltipBlock*>(blocks->GetItem(1))->GetStackItems())->GetItem(1),
          "Title"),
      "B");
  EXPECT_EQ(tooltip->GetAppliedStyle(), "KRVDfuTooltip.sypstyle/TooltipMain");
  // The first style entry of the journal is that of the tooltip itself, so the outer widget takes
  // its style before the blocks and items inside it take theirs.
  EXPECT_EQ(Journal({"SetCustomStyle"}).front(),
            "SetCustomStyle KRVDfuTooltip KRVDfuTooltip.sypstyle/TooltipMain");

  // Counted afresh, since the fill with Root in it has already added a report to the earlier
  // number.
  diagnostics = Diagnostics();
  tooltip->SetTooltipProvider(nullptr);
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
  EXPECT_EQ(blocks->GetCount(), 2) << "a missing provider leaves the tooltip as it was";
}

TEST_F(TooltipWidgetsTest, TheStackTakesOnlyCollections) {
  auto tooltip = MakeWidget<KRVDfuTooltip>("KRVDfuTooltip");
  auto collection =
      KRVBaseUnknown_var::Adopt(KRVSYPMetaClassRegistry::CreateInstance("KRVSYPCollection"));
  auto notACollection = MakeWidget<KRVDfuTooltipItem>("KRVDfuTooltipItem");
  ASSERT_TRUE(collection);
  // A collection is taken with S_OK. Another widget, a scene object and a number are each turned
  // down with S_FALSE, and the stack must still be the first collection afterwards.
  EXPECT_EQ(tooltip->SetProperty("StackItems", KRVSYPValue(collection.get())), S_OK);
  EXPECT_EQ(tooltip->SetProperty("StackItems", KRVSYPValue(notACollection.get())), S_FALSE);
  EXPECT_EQ(tooltip->SetProperty("StackItems", KRVSYPValue(Scene().Find("Root"))), S_FALSE);
  EXPECT_EQ(tooltip->SetProperty("StackItems", KRVSYPValue(7)), S_FALSE);
  EXPECT_EQ(tooltip->GetStackItems(), collection.get());
  // An empty value is not a wrong type: it is accepted with S_OK and clears the stack, unlike the
  // number 7 above.
  EXPECT_EQ(tooltip->SetProperty("StackItems", KRVSYPValue()), S_OK);
  EXPECT_EQ(tooltip->GetStackItems(), nullptr);
}

// The tooltip spans from its origin (position plus the translation of its matrix) over its
// dimension; the pointer leaving it hides the tooltip of the viewer unless it is still over it.
TEST_F(TooltipWidgetsTest, LeavingTheTooltipHidesItUnlessThePointerIsStillOverIt) {
  auto viz = KRVVizViewer_var::Adopt(new KRVVizViewer("Viewer.1"));
  auto viewer = KRVViewer_var::Adopt(new KRVViewer(viz.get()));
  // The tooltip of the viewer's box, as the set display controller opens it.
  KRVI3DMAnnotSetDisplayCtrl_var controller;
  KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
  ASSERT_EQ(controller->ShowTooltip(viewer.get(), Provider({ItemProvider({Comment("A", "a")})})),
            S_OK);
  // The tooltip is taken from the box that ShowTooltip opened instead of being made here, so
  // hiding can be observed on that box.
  KRVVidFraDialogBox_var box = KRVVidFraDialogBox::Boxes().at(0);
  auto* tooltip = dynamic_cast<KRVDfuTooltip*>(box->GetApplicativeWidget());
  ASSERT_TRUE(tooltip);
  // With the translation set below, the origin is 10 + 100 = 110 and 20 + 200 = 220. The dimension
  // 50 by 30 puts the far corner at 160, 250.
  tooltip->SetPosition({10, 20});
  KRVVidMatrix matrix;
  matrix._Tx = 100;
  matrix._Ty = 200;
  tooltip->SetRelativeToAbsoluteMatrix(matrix);
  tooltip->SetDimension({50, 30});

  struct Case {
    int _X, _Y;
    bool _Hides;
  };
  // Both corners belong to the tooltip, so 110,220 and 160,250 keep it visible. The last four
  // points each lie one unit outside one side, such as x = 161 against the limit of 160, and hide
  // it.
  for (const Case& c :
       {Case{160, 250, false}, Case{110, 220, false}, Case{135, 235, false}, Case{161, 235, true},
        Case{109, 235, true}, Case{135, 251, true}, Case{135, 219, true}}) {
    // An earlier case may have hidden the box, so it is shown again before each one; otherwise a
    // point inside the tooltip could fail because of the point before it.
    box->SetVisibleFlag(true);
    viz->SetMousePosition(c._X, c._Y);
    EXPECT_EQ(tooltip->RaiseTrigger("PointerLeave"), S_OK);
    EXPECT_EQ(box->IsVisible(), !c._Hides) << c._X << "," << c._Y;
  }

  // Nothing to hide through: no viewer.
  box->SetVisibleFlag(true);
  viz->SetMousePosition(0, 0);
  size_t diagnostics = Diagnostics();
  // The pointer at 0,0 is outside the tooltip, so only the lack of a viewer can keep the box
  // visible here. The handler is called directly and has to add one report.
  tooltip->SetVizViewer(nullptr);
  tooltip->OnTooltipLeave(nullptr);
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
  EXPECT_TRUE(box->IsVisible());
  // The test gives up its own reference to the box before it destroys the viewer.
  box = nullptr;
  viewer->Destroy();
}

}  // namespace

namespace {

// The introspection the library's builders declare: on "KRVVidCtl", typed properties (read-only
// unless marked "rw") and events.
TEST(TooltipWidgetClassesTest, DeclareTheirPropertiesAndEventsTyped) {
  // Runs without the scene fixture, because it reads only the declarations in the class registry
  // and makes no widget.
  struct Case {
    const char* _Class;
    Strings _Members;
  };
  for (const Case& c :
       {Case{"KRVDfuTooltip",
             {"StackItems:KRVISYPCollection rw", "event TooltipLeave:KRVSYPEventArgs"}},
        Case{"KRVDfuTooltipBlock", {"StackItems:KRVISYPCollection rw"}},
        Case{"KRVDfuTooltipItem",
             {"IsTitleHyperlink:int", "TitleVisibility:int", "CommentVisibility:int",
              "Title:KRVUnicodeString", "LinkTooltip:KRVUnicodeString", "Comment:KRVUnicodeString",
              "event TitleEditLink:KRVSYPEventArgs"}}}) {
    const KRVSYPMetaClass* meta = KRVSYPMetaClassRegistry::Find(c._Class);
    ASSERT_TRUE(meta) << c._Class;
    EXPECT_EQ(meta->BaseName(), "KRVVidCtl");
    EXPECT_TRUE(meta->IsAKindOf("KRVVidCtl"));
    Strings members;
    // Each property becomes "name:type", with " rw" added when it has a setter, as in
    // "StackItems:KRVISYPCollection rw". Events are appended after the properties, and the lists
    // are compared in order, so moving a declaration changes the result too.
    for (const KRVSYPMetaClass::Property& p : meta->Properties())
      members.push_back(p._Name + ":" + p._Type + (p._Set ? " rw" : ""));
    for (const KRVSYPMetaClass::Event& e : meta->Events())
      members.push_back("event " + e._Name + ":" + e._ArgsType);
    EXPECT_EQ(members, c._Members) << c._Class;
  }
}

}  // namespace
