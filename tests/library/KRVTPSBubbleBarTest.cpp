/*
 * Checks the bubble bar that swaps the show state of light annotations. The fixture sets up three
 * annotations with different show attributes and a current layout whose window has a 3D viewer. A
 * manager made from an annotation's availability interface owns the bar view, and the tests click
 * the view's item and read the result from the attributes and the journal. Further tests cover the
 * anchor point, a view that outlives its manager, the types that can carry a bar, and the balloon
 * condition.
 */
#include <gtest/gtest.h>

#include "KRV3DViewer.h"
#include "KRVBarView.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmLayout.h"
#include "KRVFrmTransaction.h"
#include "KRVGraphicElementIntersection.h"
#include "KRVITPSLight.h"
#include "KRVITPSLightVIDAvailability.h"
#include "KRVMsgCatalog.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInTPSViewAxis.h"
#include "KRVTPSBubbleBarManager.h"
#include "KRVTPSConditionsBalloonActivated.h"

namespace {

using Manager = KRVVar<KRVTPSBubbleBarManager>;

// Three light annotations under a product, shown (0), hidden (1) and shown as 2, with bounding
// spheres; a current layout whose window has a 3D viewer.
class KRVTPSBubbleBarTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    int show = 0;
    for (const char* name : {"Light.1", "Light.2", "Light.3"}) {
      KRVStandInObject* light = s.AddLightObject("Root", name, "KRVTPSLightTPS");
      // The counter is raised here, before the sphere is placed. Light.1 gets attribute 0 and x =
      // 1 + 1 = 2, Light.2 gets 1 and x = 3, and Light.3 gets 2 and x = 4. The anchor test relies
      // on x = 3 for Light.2.
      light->SetShowAttr(show++);
      light->SetValue("Bounding.X", 1.0 + show);
      light->SetValue("Bounding.Y", 2.0);
      light->SetValue("Bounding.Z", 3.0);
      light->SetValue("Bounding.Radius", 0.5);
    }
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", _pViewer.get(), nullptr));
    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    _pLayout->AddWindow(window);
    // The bar looks for its container through the current layout, so this has to be done before a
    // bar is made.
    KRVFrmLayout::SetCurrentLayout(_pLayout);
    // The bar's help texts are read from the catalog under these keys, so the test can tell them
    // from any default.
    KRVMsgCatalog::SetMessage("KRVTPSBubbleBar", "KRVTPSBubleBarHideShow.ShortHelp", "Swap");
    KRVMsgCatalog::SetMessage("KRVTPSBubbleBar", "KRVTPSBubleBarHideShow.Help",
                              "Hides the shown, shows the hidden");
  }
  void TearDown() override {
    // The current layout is cleared first, so it no longer points at the layout released next.
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pLayout = nullptr;
    _pViewer = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // The bar for the light annotation at `path`, as the selection controller makes it.
  Manager MakeBar(const char* path, KRVPathElement* picked = nullptr) {
    KRVITPSLightVIDAvailability_var availability(Object(path));
    EXPECT_TRUE(availability) << "a light annotation can carry a bubble bar";
    // The annotation given here is already the bar's first one. Tests use Add just for the further
    // ones.
    return Manager::Adopt(new KRVTPSBubbleBarManager(availability.get(), picked));
  }
  void Add(KRVTPSBubbleBarManager& bar, const char* path) {
    KRVITPSLight_var light(Object(path));
    bar.AddLightAnnotation(light.get());
  }
  std::vector<int> Shows() {
    std::vector<int> shows;
    for (const char* name : {"Root/Light.1", "Root/Light.2", "Root/Light.3"})
      shows.push_back(Object(name)->ShowAttr());
    return shows;
  }

  KRVVar<KRV3DViewer> _pViewer;
  KRVFrmLayout_var _pLayout;
};

TEST_F(KRVTPSBubbleBarTest, BarIsBuiltHiddenInTheCurrentViewerWithOneHideShowItem) {
  Manager bar = MakeBar("Root/Light.1");
  KRVBarView* view = bar->GetBarView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetName(), "TPSBubbleBar");
  EXPECT_EQ(view->GetVisibility(), 0);
  EXPECT_EQ(view->GetParentContainer(), _pViewer.get());
  // Bars start hidden, so each test that clicks has to call SetVisibility(1) first.
  EXPECT_EQ(view->ClickItem(1), E_FAIL) << "a hidden bar cannot be clicked";
  bar->SetVisibility(1);
  EXPECT_EQ(view->GetVisibility(), 1);

  KRVIBarViewModel* model = view->GetModel();
  ASSERT_TRUE(model && view->GetController());
  KRVListValKRVBaseUnknown_var items;
  ASSERT_EQ(model->GetItems(view, items), S_OK);
  ASSERT_EQ(items.Size(), 1);
  EXPECT_TRUE(items[1]->IsAKindOf("KRVCommand"));
  int style = 0;
  KRVString icon, untouched("kept");
  KRVUnicodeString shortHelp, help;
  model->GetItemStyle(items[1], style);
  model->GetIconName(items[1], 0, icon);
  // The view is passed in place of the item, which the model does not know as one of its own, so
  // the text must stay as it was.
  model->GetIconName(view, 0, untouched);
  model->GetShortHelp(items[1], shortHelp);
  model->GetHelp(items[1], help);
  EXPECT_EQ(style, 2);
  EXPECT_EQ(icon.Std(), "normal\\I_SwapHideShow.bmp");
  EXPECT_EQ(untouched.Std(), "kept") << "another item keeps its name";
  EXPECT_EQ(shortHelp.Std(), "Swap");
  EXPECT_EQ(help.Std(), "Hides the shown, shows the hidden");
  KRVMathPoint2Df offset;
  model->GetBarOffset(offset);
  EXPECT_EQ(offset, KRVMathPoint2Df(50.0f, 50.0f));
}

TEST_F(KRVTPSBubbleBarTest, ClicksSwapEveryAnnotationAndTwoClicksRestoreTheShownAndTheHidden) {
  Manager bar = MakeBar("Root/Light.1");
  Add(*bar, "Root/Light.2");
  Add(*bar, "Root/Light.3");
  // A null annotation is ignored and adds no entry to the list checked next.
  bar->AddLightAnnotation(nullptr);
  EXPECT_EQ(Names(bar->GetLightAnnotations()), (Strings{"Light.1", "Light.2", "Light.3"}));
  bar->SetVisibility(1);

  ASSERT_EQ(bar->GetBarView()->ClickItem(1), S_OK);
  // Attribute 0 turns into 1 and both 1 and 2 turn into 0, so 0, 1, 2 becomes 1, 0, 0.
  EXPECT_EQ(Shows(), (std::vector<int>{1, 0, 0})) << "an attribute of 2 is shown, not hidden";
  // The updates run in the order in which the annotations were added.
  EXPECT_EQ(Journal({"ShowNoShow"}),
            (Strings{"ShowNoShow Light.1 1", "ShowNoShow Light.2 0", "ShowNoShow Light.3 0"}));
  EXPECT_EQ(Journal({"DeleteOnTransactionEnd"}), (Strings{"DeleteOnTransactionEnd "
                                                          "KRVTPSTeachBubbleBarNotif"}));
  ASSERT_EQ(bar->GetBarView()->ClickItem(1), S_OK);
  // The second click gives 0, 1, 1. Light.3 is hidden again but with 1, as its first value of 2 is
  // not remembered.
  EXPECT_EQ(Shows(), (std::vector<int>{0, 1, 1})) << "shown and hidden are back";
  EXPECT_EQ(bar->GetBarView()->ClickItem(2), E_FAIL) << "no second item";
}

TEST_F(KRVTPSBubbleBarTest, AnnotationsWithoutVisualPropertiesOrUpdateAreHandledApart) {
  // Bare lacks the update interface, so a click has no way to change it. NoProps has that
  // interface but no visual properties.
  KRVStandInObject* bare = Scene().AddObject("Root", "Bare", "KRVTPSLightTPS", {"KRVITPSLight"});
  KRVStandInObject* noProps =
      Scene().AddObject("Root", "NoProps", "KRVTPSLightTPS", {"KRVITPSLight", "KRVITPSVisuUpdate"});
  // The attribute says hidden, yet it cannot be read without visual properties. The click takes
  // NoProps as shown and asks for 1 again, where a readable 1 would have become 0.
  noProps->SetShowAttr(1);
  Manager bar = MakeBar("Root/Light.2");
  Add(*bar, "Root/Bare");
  Add(*bar, "Root/NoProps");
  bar->SetVisibility(1);
  ASSERT_EQ(bar->GetBarView()->ClickItem(1), S_OK);
  EXPECT_EQ(Journal({"ShowNoShow"}), (Strings{"ShowNoShow Light.2 0", "ShowNoShow NoProps 1"}))
      << "without visual properties an annotation reads as shown; without update it is skipped";
  EXPECT_EQ(bare->ShowAttr(), 0);
}

TEST_F(KRVTPSBubbleBarTest, AnchorIsTheIntersectionMappedBackElseTheSphereCentreElseTheOrigin) {
  {
    Manager bar = MakeBar("Root/Light.2");
    // Nothing was picked, so the centre of Light.2's sphere is used.
    EXPECT_EQ(bar->GetAnchorPoint(), KRVMathPoint(3.0, 2.0, 3.0)) << "the bounding sphere";
    KRVMathPointf anchor;
    bar->GetBarView()->GetModel()->GetBarAnchorPoint(anchor);
    EXPECT_EQ(anchor, KRVMathPointf(3.0f, 2.0f, 3.0f));
  }
  {
    // The axis moves points by 10 along x and the picked point is mapped back through it, so (12,
    // 5, 1) becomes (2, 5, 1).
    KRVStandInTPSViewAxis::SetTransformation(KRVMathTransformation::Translation(10, 0, 0));
    KRVPathElement_var picked = Scene().MakePath("Root/Light.2");
    // The intersection is the last element of the picked path, behind the annotation it was found
    // on.
    picked->AddChildElement(KRVVar<KRVGraphicElementIntersection>::Adopt(
        new KRVGraphicElementIntersection(KRVMathPoint(12, 5, 1))));
    Manager bar = MakeBar("Root/Light.2", picked.get());
    EXPECT_EQ(bar->GetAnchorPoint(), KRVMathPoint(2, 5, 1));

    Scene().RemoveComponent(KRVComponentFamily::TPS, KRVTPSViewAxisComponent);
    Manager noAxis = MakeBar("Root/Light.2", picked.get());
    // Light.2 still has its sphere, but a picked intersection that cannot be mapped back does not
    // fall back to it.
    EXPECT_EQ(noAxis->GetAnchorPoint(), KRVMathPoint()) << "no view axis: the origin";
  }
  {
    // Without this interface there is no sphere to read, and with nothing picked either, the
    // origin remains.
    Object("Root/Light.3")->RemoveFacet("KRVIRepresentation");
    Manager bar = MakeBar("Root/Light.3");
    EXPECT_EQ(bar->GetAnchorPoint(), KRVMathPoint());
  }
}

TEST_F(KRVTPSBubbleBarTest, WithoutWindowTheBarHasNoContainerAndAfterItsEndNoClickReachesIt) {
  // Cleared before the bar is made, so there is no window to take a viewer from.
  KRVFrmLayout::SetCurrentLayout(nullptr);
  Manager bar = MakeBar("Root/Light.1");
  EXPECT_EQ(bar->GetBarView()->GetParentContainer(), nullptr);
  bar->SetVisibility(1);
  // A controller outliving the manager (a host holding the view) no longer reaches it.
  KRVBarView_var view(bar->GetBarView());
  // The view is still held by its own handle, so it and its controller live on while the manager
  // goes.
  bar = nullptr;
  EXPECT_TRUE(view->GetController());
  {
    KRVFrmTransactionScope transaction;
    // The controller is called directly, as a host would do it, and answers S_OK although there is
    // no manager left to act.
    EXPECT_EQ(view->GetController()->OnSelect(view.get()), S_OK);
  }
  // No annotation was changed, and no callback was sent to a subscriber that is gone.
  EXPECT_TRUE(Journal({"ShowNoShow", "CallbackToDeadSubscriber"}).empty());
}

TEST_F(KRVTPSBubbleBarTest, EveryLightTypeCanCarryABarButOtherObjectsCannot) {
  for (const char* type : {"KRVTPSLightTPS", "KRVTPSLightCG", "KRVTPSLightCapture",
                           "KRVTPSLightView", "KRVTPSLightSet", "KRVTPSSubNode"}) {
    KRVStandInObject* object = Scene().AddLightObject("Root", std::string("Probe") + type, type);
    KRVITPSLightVIDAvailability_var availability(object);
    ASSERT_TRUE(availability) << type;
    // Starts non-null so that the null checked below must have been written by the call.
    KRVBaseUnknown* context = object;
    EXPECT_EQ(availability->GetVIDContext(&context), S_OK);
    EXPECT_EQ(context, nullptr);
  }
  EXPECT_FALSE(KRVITPSLightVIDAvailability_var(
      Scene().AddLightObject("Root", "Attribute", "KRVTPSLightAttribute")));
  EXPECT_FALSE(KRVITPSLightVIDAvailability_var(Scene().AddSet("Root", "Set.1")));
}

TEST_F(KRVTPSBubbleBarTest, BalloonConditionFollowsThePLMServices) {
  KRVBaseUnknown* light = Object("Root/Light.1");
  EXPECT_EQ(KRVTPSConditionsBalloonActivated(light), 0);
  KRVStandInMBXPLMServices::SetBalloonsActivated(true);
  EXPECT_EQ(KRVTPSConditionsBalloonActivated(light), 1);
  // The balloons are still activated here, so the 0 is due to the null object alone.
  EXPECT_EQ(KRVTPSConditionsBalloonActivated(nullptr), 0);
  // With the services component gone the condition falls back to 0, although the balloons were
  // activated before.
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXPLMServicesComponent);
  EXPECT_EQ(KRVTPSConditionsBalloonActivated(light), 0);
}

}  // namespace
