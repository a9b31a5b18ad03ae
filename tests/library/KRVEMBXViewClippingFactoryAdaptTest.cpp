/*
 * Checks the clippings that a view clipping factory makes from a view's plane, type and contour,
 * and the capping they carry. The fixture builds a small document with an ordinary view and an
 * extraction view, and its helper runs a test factory on one of them along its full path. A
 * parameterized test compares plane, contour and section type with a table. The other tests cover
 * capping by the host's operator, the refusals, and a light view whose own factory is reached
 * through its interface.
 */
#include "KRVEMBXViewClippingFactoryAdapt.h"

#include <string>
#include <vector>

#include "KRV3DRep.h"
#include "KRVDbrClipping.h"
#include "KRVDisplaySceneTest.h"
#include "KRVIDriCappingOperator.h"
#include "KRVRep.h"
#include "KRVStandInRoles.h"
#include "KRVStandInViewGeometry.h"

namespace {

// A view clipping factory of another module, capping by a representation of its own.
class TestViewClippingFactory final : public KRVEMBXViewClippingFactoryAdapt {
 public:
  explicit TestViewClippingFactory(KRVBaseUnknown* view) : KRVEMBXViewClippingFactoryAdapt(view) {}
  // Makes a new representation at each call and keeps no pointer to it, so the reference passes to
  // the caller. Its type, KRVRep, is what the capping test looks for when no operator is offered.
  HRESULT GetCappingRep(KRVRep** rep) override {
    *rep = new KRVRep("Cap", 9);
    return S_OK;
  }
};

// One row of the table: the values put on the view first, then the section type, contour and first
// direction expected from the clipping. The defaults describe a plain view without contour.
struct ViewClippingCase {
  const char* _Name;
  const char* _View = "View";  // "View" or "Cut" (an extraction view)
  int _ViewType = 0;
  std::vector<KRVMathPoint> _Contour = {};
  bool _Reverse = false;
  int _SectionType = 0;
  std::vector<KRVMathPoint2D> _ContourOut = {};
  KRVMathVector _First = {1, 0, 0};  // the clipping plane's first direction
};

void PrintTo(const ViewClippingCase& c, std::ostream* os) {
  *os << c._Name;
}

class ViewClippingTest : public KRVDisplaySceneTest,
                         public ::testing::WithParamInterface<ViewClippingCase> {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddObject("", "Doc", "KRVDocument");
    s.AddProduct("Doc", "Root");
    s.AddSet("Doc/Root", "Set");
    s.AddView("Doc/Root/Set", "View");
    s.AddExtractionView("Doc/Root/Set", "Cut", {});
    // Both views share this plane at z = 5, on the ordinary view as its plane and on the
    // extraction view as its contour plane, so every row can expect the same origin.
    const KRVMathPlane xy(KRVMathPoint(0, 0, 5), KRVMathVector(1, 0, 0), KRVMathVector(0, 1, 0));
    KRVStandInViewGeometry::SetPlane(*Object("Doc/Root/Set/View"), xy);
    KRVStandInViewGeometry::SetContourPlane(*Object("Doc/Root/Set/Cut"), xy);
    // The product is moved by (0, 0, 10) in the document.
    Object("Doc/Root")->AddFacet("KRVIPLMNavEntityPosition");
    // This shifts the plane's origin from z = 5 to z = 5 + 10 = 15 in the document's coordinates,
    // the value the parameterized test expects.
    Object("Doc/Root")->SetValue("Position.11", 10);
  }

  void TearDown() override {
    // The path refers to objects of the scene, so it is let go before the base class takes the
    // scene down.
    _pContext = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // Clips `view` shown along its path; the clipping, or null.
  KRVVar<KRVDbrClipping> Clip(const char* view, HRESULT& hr) {
    const std::string path = std::string("Doc/Root/Set/") + view;
    auto* factory = new TestViewClippingFactory(Var(path).get());
    // Kept in the fixture rather than in a local so that a test can look at the caller's path
    // after the call. Each call of this helper replaces it.
    _pContext = Scene().MakePath(path);
    KRVIDriClipping* raw = nullptr;
    hr = factory->CreateClipping(_pContext.get(), 1, &raw);
    factory->Release();  // the extension's reference on its view
    // Takes over the reference returned through raw, so the clipping is released even when the
    // cast below gives null.
    auto clipping = KRVIDriClipping_var::Adopt(raw);
    return KRVVar<KRVDbrClipping>(clipping.get() ? dynamic_cast<KRVDbrClipping*>(clipping.get())
                                                 : nullptr);
  }

  KRVPathElement_var _pContext;
};

// The contour points lie in the plane z = 5 and come out as their x and y, so (4, 3, 5) becomes
// (4, 3). Reversal depends on the number of points. Four points are listed backwards, so (0, 0),
// (4, 0), (4, 3), (0, 3) becomes (0, 3), (4, 3), (4, 0), (0, 0). Two points keep their order and
// coordinates, and the plane's first direction turns from (1, 0, 0) to (-1, 0, 0) instead.
const ViewClippingCase kViewClippingCases[] = {
    {._Name = "ViewOfType3HasNoSection",
     ._View = "View",
     ._ViewType = 3,
     ._SectionType = 0,
     ._First = {1, 0, 0}},
    {._Name = "ViewOfType2IsSectioned",
     ._View = "View",
     ._ViewType = 2,
     ._SectionType = 1,
     ._First = {1, 0, 0}},
    {._Name = "ExtractionContourProjected",
     ._View = "Cut",
     ._Contour = {{0, 0, 5}, {4, 0, 5}, {4, 3, 5}, {0, 3, 5}},
     ._SectionType = 1,
     ._ContourOut = {{0, 0}, {4, 0}, {4, 3}, {0, 3}},
     ._First = {1, 0, 0}},
    {._Name = "ReversedFourPointsGoTheOtherWay",
     ._View = "Cut",
     ._Contour = {{0, 0, 5}, {4, 0, 5}, {4, 3, 5}, {0, 3, 5}},
     ._Reverse = true,
     ._SectionType = 1,
     ._ContourOut = {{0, 3}, {4, 3}, {4, 0}, {0, 0}},
     ._First = {1, 0, 0}},
    {._Name = "ReversedTwoPointsFlipThePlane",
     ._View = "Cut",
     ._Contour = {{0, 0, 5}, {4, 0, 5}},
     ._Reverse = true,
     ._SectionType = 1,
     ._ContourOut = {{0, 0}, {4, 0}},
     ._First = {-1, 0, 0}},
};

TEST_P(ViewClippingTest, TheCutFollowsTheViewsPlaneTypeAndContour) {
  const ViewClippingCase& c = GetParam();
  KRVStandInObject* view = Object(std::string("Doc/Root/Set/") + c._View);
  view->SetValue("ViewType", c._ViewType);
  view->SetValue("Reverse", c._Reverse ? 1 : 0);
  // Rows for the ordinary view have no contour, and for them none is set on the object at all.
  if (!c._Contour.empty()) KRVStandInViewGeometry::SetContour(*view, c._Contour);
  // Starts as a failure so that the S_OK checked below must come from the call.
  HRESULT hr = E_FAIL;
  KRVVar<KRVDbrClipping> clipping = Clip(c._View, hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_TRUE(clipping);
  EXPECT_EQ(clipping->GetSectionType(), c._SectionType);
  // The sizes must agree before the loop, which indexes both contours by the expected size.
  ASSERT_EQ(clipping->GetContour().size(), c._ContourOut.size());
  for (size_t i = 0; i < c._ContourOut.size(); ++i) {
    EXPECT_DOUBLE_EQ(clipping->GetContour()[i]._X, c._ContourOut[i]._X) << i;
    EXPECT_DOUBLE_EQ(clipping->GetContour()[i]._Y, c._ContourOut[i]._Y) << i;
  }
  // In the document's coordinates: the product's move applies.
  EXPECT_DOUBLE_EQ(clipping->GetPlane().GetOrigin().GetZ(), 15);
  EXPECT_DOUBLE_EQ(clipping->GetPlane().GetFirstDirection()._X, c._First._X);
  ASSERT_NE(clipping->GetRootPath(), nullptr);
  EXPECT_EQ(KRVStandInScene::NameOf(clipping->GetRootPath()->GetLeaf()), "Doc");
}

INSTANTIATE_TEST_SUITE_P(Views, ViewClippingTest, ::testing::ValuesIn(kViewClippingCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(ViewClippingTest, CappingByTheHostsOperatorWorksOnACopyOfTheContext) {
  HRESULT hr = E_FAIL;
  KRVVar<KRVDbrClipping> clipping = Clip("View", hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_NE(clipping->GetCappingRep(), nullptr);  // no operator: the derived class's
  EXPECT_STREQ(clipping->GetCappingRep()->IsA(), "KRVRep");
  EXPECT_EQ(clipping->GetCappingParameters(), nullptr);

  KRVIDriCappingOperator::SetOffered(true);
  // A new clipping is needed, because the operator is offered only after the first one was made.
  // The capping then comes as parameters and the representation stays null: the two checks here
  // mirror those above.
  clipping = Clip("View", hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_NE(clipping->GetCappingParameters(), nullptr);
  EXPECT_EQ(clipping->GetCappingRep(), nullptr);
  const KRVDriCappingParameters& parameters = *clipping->GetCappingParameters();
  EXPECT_EQ(parameters.GetSetting(), 1);
  // Without the document, cut after the product occurrence.
  ASSERT_EQ(parameters.GetContext()->GetSize(), 1);
  EXPECT_EQ(KRVStandInScene::NameOf(parameters.GetContext()->GetLeaf()), "Root");
  // The four elements are Doc, Root, Set and View. The parameters' context holds Root alone, so
  // the shortening must have been done on another path object than this one.
  EXPECT_EQ(_pContext->GetSize(), 4);  // the caller's path is whole
  EXPECT_EQ(KRVStandInScene::NameOf(_pContext->GetTop()), "Doc");
}

TEST_F(ViewClippingTest, NoContextNoViewOrNoPlaneGiveNoClipping) {
  auto* factory = new TestViewClippingFactory(Var("Doc/Root/Set").get());  // not a view
  // Shared by the three refused calls. It must still be null after them, which shows that none of
  // them handed out a clipping.
  KRVIDriClipping* clipping = nullptr;
  EXPECT_EQ(factory->CreateClipping(Scene().MakePath("Doc/Root/Set"), 0, &clipping), E_FAIL);
  EXPECT_EQ(factory->CreateClipping(nullptr, 0, &clipping), E_INVALIDARG);
  EXPECT_EQ(factory->CreateClipping(Scene().MakePath("Doc/Root/Set"), 0, nullptr), E_INVALIDARG);
  factory->Release();
  EXPECT_EQ(clipping, nullptr);
  Object("Doc/Root/Set/View")->SetFailing("GetPlane");
  // Starts as a success so that the E_FAIL below must come from the call.
  HRESULT hr = S_OK;
  EXPECT_FALSE(Clip("View", hr));
  EXPECT_EQ(hr, E_FAIL);
  // One diagnostic for each refused call: the set that is not a view, the null context, the null
  // out pointer and the view whose plane cannot be read.
  EXPECT_EQ(Diagnostics(), 4u);
}

// A light view, seen by the review module: its own factory caps by the 3D representation that
// draws it.
TEST_F(ViewClippingTest, ALightViewCapsByTheRepresentationThatDrawsIt) {
  KRVStandInScene& s = Scene();
  s.AddLightSet("Doc/Root", "LSet");
  s.AddLightView("Doc/Root/LSet", "LView");
  KRVStandInViewGeometry::SetPlane(
      *Object("Doc/Root/LSet/LView"),
      KRVMathPlane(KRVMathPoint(0, 0, 1), KRVMathVector(1, 0, 0), KRVMathVector(0, 1, 0)));
  auto drawn = KRVVar<KRV3DRep>::Adopt(new KRV3DRep(KRV3DBoundingSphere{}, "Drawn", 4));
  Object("Doc/Root/LSet/LView")->SetRelated(KRVStandInRole::Representation, drawn.get());

  KRVIDriClippingFactory_var factory(Var("Doc/Root/LSet/LView"));
  ASSERT_TRUE(factory);
  KRVIDriClipping* raw = nullptr;
  ASSERT_EQ(factory->CreateClipping(Scene().MakePath("Doc/Root/LSet/LView"), 1, &raw), S_OK);
  auto clipping = KRVIDriClipping_var::Adopt(raw);
  auto* cut = dynamic_cast<KRVDbrClipping*>(clipping.get());
  ASSERT_NE(cut, nullptr);
  // The very object that draws the view is expected, not a copy, so the pointers are compared.
  EXPECT_EQ(cut->GetCappingRep(), static_cast<KRVBaseUnknown*>(drawn.get()));
  EXPECT_EQ(cut->GetSectionType(), 0);

  // A representation that is not 3D is let go and nothing is made.
  auto flat = KRVRep_var::Adopt(new KRVRep("Flat", 5));
  Object("Doc/Root/LSet/LView")->SetRelated(KRVStandInRole::Representation, flat.get());
  // The first clipping is already owned by its handle. Clearing the pointer keeps a call that
  // writes nothing from having the old one adopted a second time.
  raw = nullptr;
  EXPECT_EQ(factory->CreateClipping(Scene().MakePath("Doc/Root/LSet/LView"), 1, &raw), S_OK);
  // This lets go of the first clipping, so cut must not be used from here on.
  clipping = KRVIDriClipping_var::Adopt(raw);
  ASSERT_NE(clipping.get(), nullptr);
  // The clipping itself is still made and the call succeeds. What is missing is its capping
  // representation, and the single diagnostic below reports that.
  EXPECT_EQ(dynamic_cast<KRVDbrClipping*>(clipping.get())->GetCappingRep(), nullptr);
  EXPECT_EQ(Diagnostics(), 1u);
  Object("Doc/Root/LSet/LView")->SetRelated(KRVStandInRole::Representation, nullptr);
}

}  // namespace
