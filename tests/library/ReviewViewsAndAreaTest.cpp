/*
 * Tests run against an in-memory scene that is rebuilt for each test: a light set with two views,
 * an extraction based on one of them, and a capture. One group checks which views or captures a
 * set or a single view returns, the other which rectangle a view reports as its area. Both go
 * through a small helper that finds an object by path, obtains the interface, checks the HRESULT
 * and hands the result back for comparison. Tests then bend the scene with extra links, failing
 * calls or new geometry and ask again.
 */
#include <array>

#include "KRVDisplaySceneTest.h"
#include "KRVI3DMViewsOfComponent.h"
#include "KRVIDlrDisplayArea.h"
#include "KRVStandInRoles.h"
#include "KRVStandInViewGeometry.h"

// What the review tools ask light sets and views: the views they hold and the area a view covers.
namespace {

using Operation = HRESULT (KRVI3DMViewsOfComponent::*)(KRVListValKRVBaseUnknown_var&);
using Rectangle = std::array<double, 4>;

class ReviewViewsTest : public KRVDisplaySceneTest {
 protected:
  // Part/Set.1: light views A and B, extraction E based on A, capture C.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    Scene().AddPart("", "Part");
    Scene().AddLightSet("Part", "Set.1");
    Scene().AddLightView("Part/Set.1", "A");
    Scene().AddLightView("Part/Set.1", "B");
    Scene().AddExtractionView("Part/Set.1", "E", {"Part/Set.1/A"});
    Scene().AddCapture("Part/Set.1", "C");
  }

  Strings Ask(std::string_view path, Operation operation, HRESULT expected = S_OK) {
    KRVI3DMViewsOfComponent_var views(Object(path));
    EXPECT_TRUE(views) << path;
    KRVListValKRVBaseUnknown_var list;
    // EXPECT_TRUE records a failure but does not stop the test, so a null interface has to be kept
    // from the call here.
    if (views) {
      EXPECT_EQ((views.get()->*operation)(list), expected);
    }
    return Names(list);
  }
};

TEST_F(ReviewViewsTest, ASetGathersWhatEachOfItsViewsAnswers) {
  using I = KRVI3DMViewsOfComponent;
  EXPECT_EQ(Ask("Part/Set.1", &I::GetAllViews), (Strings{"A", "B", "E"}));
  EXPECT_EQ(Ask("Part/Set.1", &I::GetNonExtractionViews), (Strings{"A", "B"}));
  EXPECT_EQ(Ask("Part/Set.1", &I::GetExtractionViews), (Strings{"E"}));
  // A is the base of E, so only B and E stand at the top.
  EXPECT_EQ(Ask("Part/Set.1", &I::GetTopLevelViews), (Strings{"B", "E"}));
  EXPECT_EQ(Ask("Part/Set.1", &I::GetCaptures), (Strings{"C"}));
  // A view answers for itself; it has no captures.
  EXPECT_EQ(Ask("Part/Set.1/A", &I::GetAllViews), (Strings{"A"}));
  EXPECT_EQ(Ask("Part/Set.1/A", &I::GetTopLevelViews), Strings{});
  EXPECT_EQ(Ask("Part/Set.1/E", &I::GetNonExtractionViews), Strings{});
  EXPECT_EQ(Ask("Part/Set.1/B", &I::GetCaptures), Strings{});
  // Empty answers are normal results and leave no diagnostic behind.
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(ReviewViewsTest, AViewReachedTwiceIsListedOnceAndUnreadableViewsAreSkipped) {
  // After the appends the set holds A, B, E, A, null and Stranger; the repeated A keeps its first
  // position and adds no diagnostic.
  KRVStandInObject* set = Object("Part/Set.1");
  set->Append(KRVStandInRole::Views, Object("Part/Set.1/A"));  // A again, after E
  set->Append(KRVStandInRole::Views, nullptr);
  Scene().AddObject("Part", "Stranger", "KRVStandInObject");  // no views interface
  set->Append(KRVStandInRole::Views, Object("Part/Stranger"));
  EXPECT_EQ(Ask("Part/Set.1", &KRVI3DMViewsOfComponent::GetAllViews), (Strings{"A", "B", "E"}));
  EXPECT_EQ(Diagnostics(), 2u) << "the null view and the one without the interface";

  // A failure to read the set's own list is returned to the caller, unlike a single bad view,
  // which is only reported.
  set->SetFailing("GetViews");
  EXPECT_EQ(Ask("Part/Set.1", &KRVI3DMViewsOfComponent::GetAllViews, E_UNEXPECTED), Strings{});
  set->SetFailing("GetCaptures");
  EXPECT_EQ(Ask("Part/Set.1", &KRVI3DMViewsOfComponent::GetCaptures, E_UNEXPECTED), Strings{});
}

TEST_F(ReviewViewsTest, AnOrdinaryViewIsTopLevelUnlessTheMappingComponentMapsIt) {
  Scene().AddSet("Part", "Set.2");
  Scene().AddView("Part/Set.2", "V");
  Scene().AddView("Part/Set.2", "W");
  // V is mapped to the extraction E and drops out of the top level; W has no mapping and stays.
  Object("Part/Set.2/V")->SetRelated(KRVStandInRole::MappedView, Object("Part/Set.1/E"));
  EXPECT_EQ(Ask("Part/Set.2", &KRVI3DMViewsOfComponent::GetTopLevelViews), (Strings{"W"}));
  EXPECT_EQ(Journal({"MapView"}), (Strings{"MapView TPS 45 V", "MapView TPS 45 W"}));

  // Without this component a view cannot tell whether it is mapped, so asking W directly fails.
  Scene().RemoveComponent(KRVComponentFamily::TPS, KRVTPSViewClippingOwnerComponent);
  EXPECT_EQ(Ask("Part/Set.2/W", &KRVI3DMViewsOfComponent::GetTopLevelViews, E_UNEXPECTED),
            Strings{});
  // The set reports the failing views and goes on.
  EXPECT_EQ(Ask("Part/Set.2", &KRVI3DMViewsOfComponent::GetTopLevelViews), Strings{});
}

class DisplayAreaTest : public ReviewViewsTest {
 protected:
  Rectangle Area(std::string_view path, HRESULT expected = S_OK) {
    KRVIDlrDisplayArea_var area(Object(path));
    EXPECT_TRUE(area) << path;
    // The 1e9 filler shows that the call really wrote the rectangle, also when it returns an
    // error.
    Rectangle rectangle = {1e9, 1e9, 1e9, 1e9};
    if (area) {
      EXPECT_EQ(area->GetDisplayArea(nullptr, 1, rectangle.data()), expected);
    }
    return rectangle;
  }
  // Order is low u, low v, high u, high v.
  static constexpr Rectangle kPreset = {-10, -10, 10, 10};
};

TEST_F(DisplayAreaTest, AStoredAreaWinsAndATinyOneLeavesThePreset) {
  KRVStandInObject& a = *Object("Part/Set.1/A");
  KRVStandInViewGeometry::SetAreaCorners(a, {{0, 0}, {7, 7}});  // not read while an area is stored
  struct Case {
    KRVStandInViewGeometry::StoredArea _Stored;
    Rectangle _Expected;
  };
  // The first case is corner (1, 2) with width 3 and height 4, giving 1+3=4 and 2+4=6. The tiny
  // areas yield the preset and not the corners (7, 7) set above. The last case starts at zero so
  // that its sums stay exact, since the arrays are compared with ==.
  for (const Case& c : {Case{{{1, 2}, 3, 4}, {1, 2, 4, 6}}, Case{{{1, 2}, 0, 0}, kPreset},
                        Case{{{1, 2}, 0.0005, 0.0005}, kPreset},
                        Case{{{0, 0}, 0.0008, 0.0008}, {0, 0, 0.0008, 0.0008}}}) {
    KRVStandInViewGeometry::SetStoredArea(a, c._Stored);
    EXPECT_EQ(Area("Part/Set.1/A"), c._Expected) << c._Stored._Width;
  }
}

TEST_F(DisplayAreaTest, WithoutAStoredAreaTheViewsCornersAreUsed) {
  KRVStandInViewGeometry::SetAreaCorners(*Object("Part/Set.1/B"), {{-2, -1}, {5, 3}});
  EXPECT_EQ(Area("Part/Set.1/B"), (Rectangle{-2, -1, 5, 3}));
  // No corners either: reported, and the preset stays.
  EXPECT_EQ(Area("Part/Set.1/A"), kPreset);
  EXPECT_EQ(Diagnostics(), 1u);
  // B still has corners, but they replace only an absent stored area, not one whose reading fails.
  Object("Part/Set.1/B")->SetFailing("GetStoredDisplayArea");
  EXPECT_EQ(Area("Part/Set.1/B", E_UNEXPECTED), kPreset);
}

TEST_F(DisplayAreaTest, AnExtractionCoversItsBaseViewsAndItsContourInTheFirstBasesPlane) {
  // A's plane is the plane z = 5 turned a quarter about z: u along y, v along -x.
  KRVStandInObject& a = *Object("Part/Set.1/A");
  KRVStandInViewGeometry::SetPlane(a, KRVMathPlane({0, 0, 5}, {0, 1, 0}, {-1, 0, 0}));
  KRVStandInViewGeometry::SetAreaCorners(a, {{0, 0}, {2, 1}});
  KRVStandInObject& e = *Object("Part/Set.1/E");
  // (3, -4) and (-1, 0) in A's plane coordinates.
  KRVStandInViewGeometry::SetContour(e, {{4, 3, 5}, {0, -1, 5}});
  // A's own corners span 0..2 by 0..1; joined with the contour points, u runs from -1 to 3 and v
  // from -4 to 1.
  EXPECT_EQ(Area("Part/Set.1/E"), (Rectangle{-1, -4, 3, 1}));
}

TEST_F(DisplayAreaTest, AnExtractionWithoutBaseViewsUsesThePlaneThroughItsFirstTwoPoints) {
  Scene().AddExtractionView("Part/Set.1", "F", {});
  KRVStandInObject& f = *Object("Part/Set.1/F");
  KRVStandInViewGeometry::SetContourPlane(f, KRVMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  KRVStandInViewGeometry::SetContour(f, {{1, 1, 0}, {3, 1, 0}, {2, 4, 0}});
  // The first point becomes the origin and the second gives the u direction, so the points turn
  // into (0, 0), (2, 0) and (1, 3). Measured in the contour plane itself, the result would be 1,
  // 1, 3, 4.
  EXPECT_EQ(Area("Part/Set.1/F"), (Rectangle{0, 0, 2, 3}));

  KRVStandInViewGeometry::SetContour(f, {{1, 1, 0}});
  EXPECT_EQ(Area("Part/Set.1/F", E_UNEXPECTED), kPreset) << "one point makes no area";
}

}  // namespace
