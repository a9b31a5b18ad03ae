/*
 * Checks the filter that a light capture gives for what it does not show. The fixture builds a
 * product tree with a representation occurrence, its drawn bodies and a light set, and a helper
 * asks the capture's factory for a filter along a path. Another helper turns the path lists of the
 * filter's component into text, so that the tests compare plain strings. Hidden geometry extends
 * the first list, a product context adds a second one, and refused requests must leave no filter.
 */
#include <memory>
#include <string>
#include <vector>

#include "KRVDbrFilter.h"
#include "KRVDisplaySceneTest.h"
#include "KRVIDriFilterFactory.h"
#include "KRVStandInProductContext.h"
#include "KRVStandInRoles.h"
#include "KRVTestNames.h"

namespace {

// An empty list of identifiers gives an empty collection, not null. The hidden geometry test needs
// both as separate cases.
std::shared_ptr<KRVRawCollint> Ids(std::initializer_list<int> ids) {
  auto list = std::make_shared<KRVRawCollint>();
  for (int id : ids) list->Append(id);
  return list;
}

// A product Root holding a representation occurrence Rep.1 (its document drawn with two bodies)
// with a light set, a second representation Rep.2 and three products: Other, Kept and Branch
// (holding Leaf and Side). The light capture Capture shows A and View.1 of the set, which also
// holds B and the capture Cap.2.
class LightCaptureFilterTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddRepOccurrence("Root", "Rep.1");
    s.AddRepOccurrence("Root", "Rep.2");
    // Parents come before their children, since each product is added under a path that must
    // already exist: Root/Branch before Root/Branch/Leaf.
    for (const char* product :
         {"Root/Other", "Root/Kept", "Root/Branch", "Root/Branch/Leaf", "Root/Branch/Side"}) {
      const std::string path(product);
      // Splits at the last slash, so "Root/Branch/Leaf" adds "Leaf" under "Root/Branch".
      s.AddProduct(path.substr(0, path.rfind('/')), path.substr(path.rfind('/') + 1));
    }
    s.AddObject("", "Ref.1", "KRVRepReference", {"KRVIPLMNavRepReference"});
    s.AddObject("", "Doc.1", "KRVCGRDocument", {"KRVICGRDocument", "KRVI3DGeoVisu"});
    s.AddObject("", "Rep", "KRVBodyRep");
    for (int id : {11, 12}) {
      KRVStandInObject* body =
          s.AddObject("", "Body." + std::to_string(id), "KRVModelForRep3D", {"KRVModelForRep3D"});
      // The hidden geometry names bodies by these identifiers, so 11 leads to Body.11 and an
      // identifier no body has, such as 99, leads nowhere.
      body->SetValue("CellId", id);
      Object("Rep")->Append("Cells", body);
    }
    // Links the occurrence to its reference, the reference to its document and the document to the
    // representation that holds the bodies. These steps connect Rep.1 in the product tree with its
    // cells.
    Object("Root/Rep.1")->SetRelated(KRVStandInRole::RepReference, Var("Ref.1"));
    Object("Ref.1")->SetRelated(KRVStandInRole::Document, Var("Doc.1"));
    Object("Doc.1")->SetRelated("Representation", Var("Rep"));

    s.AddLightSet("Root/Rep.1", "Set.1");
    s.AddAnnotation("Root/Rep.1/Set.1", "A");
    s.AddAnnotation("Root/Rep.1/Set.1", "B");
    s.AddLightView("Root/Rep.1/Set.1", "View.1");
    s.AddLightCapture("Root/Rep.1/Set.1", "Cap.2");
    // A and View.1 are the shown elements and must exist before they are named here. B and Cap.2
    // are left out, so the filter has to hold them.
    s.AddLightCapture("Root/Rep.1/Set.1", "Capture",
                      {"Root/Rep.1/Set.1/A", "Root/Rep.1/Set.1/View.1"});
    // Drops what building the scene recorded, so a journal check sees just what the test itself
    // caused.
    KRVJournal::Clear();
  }
  void TearDown() override {
    // The filter goes before the scene whose objects its paths lead to.
    _pFilter = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  KRVStandInProductContext& Context() {
    return Object("Root/Rep.1/Set.1/Capture")->State<KRVStandInProductContext>();
  }

  // The filter of the capture shown along `context`; its status in `hr`.
  KRVDbrFilter* Filter(const char* context, int mode, HRESULT& hr) {
    KRVIDriFilterFactory_var factory(Var("Root/Rep.1/Set.1/Capture"));
    EXPECT_TRUE(factory);
    // A value that is neither null nor a real object. The factory has to overwrite it, also on
    // failure, because the next step adopts whatever is left in it.
    KRVIDriFilter* raw = reinterpret_cast<KRVIDriFilter*>(0x1);
    hr = factory->CreateFilter(Scene().MakePath(context).get(), mode, &raw);
    _pFilter = KRVIDriFilter_var::Adopt(raw);
    // The fixture keeps the reference, so the returned pointer holds only until the next call or
    // TearDown. It is null when no filter was made.
    return dynamic_cast<KRVDbrFilter*>(raw);
  }
  // Each list of the filter's one component, as scene paths of its paths' leaves joined by
  // " " (a path from cell identifiers shows its cells after "#").
  static Strings Lists(const KRVDbrFilter& filter) {
    Strings lists;
    for (const std::vector<KRVPathElement_var>& list :
         filter.GetComponents().at(0)->GetPathLists()) {
      std::string text;
      for (const KRVPathElement_var& path : list)
        text += (text.empty() ? "" : " ") + KRVTestPathNames(path.get());
      lists.push_back(text);
    }
    return lists;
  }

  KRVIDriFilter_var _pFilter;
};

constexpr const char* kCapture = "Root/Rep.1/Set.1/Capture";

TEST_F(LightCaptureFilterTest, TheFilterHoldsWhatTheSetHoldsAndTheCaptureDoesNotShow) {
  // Both modes must give the same filter when the capture has no product context.
  for (int mode : {0, 2}) {
    HRESULT hr = E_FAIL;
    KRVDbrFilter* filter = Filter(kCapture, mode, hr);
    ASSERT_EQ(hr, S_OK) << mode;
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->GetType(), 0);
    EXPECT_EQ(KRVStandInScene::NameOf(filter->GetRootPath()->GetLeaf()), "Root");
    ASSERT_EQ(filter->GetComponents().size(), 1u);
    EXPECT_EQ(filter->GetComponents()[0]->GetInformation(), (std::map<int, int>{{0, 0}}));
    // Without a product context, one list: B and the captures (this one too), within the
    // representation occurrence.
    EXPECT_EQ(Lists(*filter),
              (Strings{"Root/Rep.1/Set.1/B Root/Rep.1/Set.1/Cap.2 Root/Rep.1/Set.1/Capture"}))
        << mode;
  }
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(LightCaptureFilterTest, HiddenGeometryIsFilteredFromTheLastAndBrokenEntriesAreSkipped) {
  // The entries are worked through from the last to the first, which is why Body.12 comes before
  // Body.11 in the expected text. The entries between them add no path but one diagnostic each,
  // and they do not stop the walk.
  Context()._HiddenGeometry = {Ids({11}), Ids({}), nullptr, Ids({99}), Ids({12})};
  HRESULT hr = E_FAIL;
  KRVDbrFilter* filter = Filter(kCapture, 0, hr);
  ASSERT_EQ(hr, S_OK);
  EXPECT_EQ(
      Lists(*filter),
      (Strings{
          "Root/Rep.1/Set.1/B Root/Rep.1/Set.1/Cap.2 Root/Rep.1/Set.1/Capture Root/Rep.1/Body.12 "
          "Root/Rep.1/Body.11"}));
  // The unknown cell, the empty and the null entry.
  EXPECT_EQ(Diagnostics(), 3u);
}

// One product context: its flags, what it keeps visible, and the second list expected from them.
// Kept objects are single elements, while each kept path is a chain of elements from the outer to
// the inner.
struct StructureCase {
  const char* _Name;
  bool _Representations = false;
  bool _ExternalLinks = false;
  std::vector<const char*> _KeptObjects = {};
  std::vector<std::vector<const char*>> _KeptPaths = {};
  const char* _Structure = "";
};

void PrintTo(const StructureCase& c, std::ostream* os) {
  *os << c._Name;
}

class LightCaptureStructureTest : public LightCaptureFilterTest,
                                  public ::testing::WithParamInterface<StructureCase> {};

// The second list names what has to be hidden below Root. Without the representation flag Rep.2 is
// not listed, and Rep.1 never is, since it holds the capture. In the third row Rep.2 and Kept are
// kept and drop out. Leaf is kept inside Branch, so Branch cannot be hidden as a whole and its
// other child Side is listed instead. The last row keeps the same Rep.2 and Kept but without the
// external links flag, so the full list comes back.
const StructureCase kStructureCases[] = {
    {._Name = "EveryProductBelowTheContext", ._Structure = "Root/Other Root/Kept Root/Branch"},
    {._Name = "RepresentationsTakePartButNotTheCapturesOwn",
     ._Representations = true,
     ._Structure = "Root/Rep.2 Root/Other Root/Kept Root/Branch"},
    {._Name = "KeptRepresentationAndProducts",
     ._Representations = true,
     ._ExternalLinks = true,
     ._KeptObjects = {"Root/Rep.2"},
     ._KeptPaths = {{"Root/Kept"}, {"Root/Branch", "Root/Branch/Leaf"}},
     ._Structure = "Root/Other Root/Branch/Side"},
    {._Name = "KeptLinksAreIgnoredWithoutTheExternalLinksFlag",
     ._Representations = true,
     ._KeptObjects = {"Root/Rep.2"},
     ._KeptPaths = {{"Root/Kept"}},
     ._Structure = "Root/Rep.2 Root/Other Root/Kept Root/Branch"},
};

TEST_P(LightCaptureStructureTest, TheProductStructureTheContextDoesNotShowIsASecondList) {
  const StructureCase& c = GetParam();
  KRVStandInProductContext& context = Context();
  // Set in every row, as this flag is what brings in the second list. Without it the filter has
  // one list, as in the tests above.
  context._ProductContext = true;
  context._RepresentationContext = c._Representations;
  context._ExternalLinks = c._ExternalLinks;
  KRVStandInObject* capture = Object(kCapture);
  for (const char* kept : c._KeptObjects) capture->Append(KRVStandInRole::KeptObjects, Var(kept));
  for (const std::vector<const char*>& kept : c._KeptPaths) {
    auto path = KRVPathElement_var::Adopt(new KRVPathElement);
    // The elements are added in the order of the row, so the last one is the leaf, the object that
    // is really kept.
    for (const char* element : kept) path->AddChildElement(Object(element));
    capture->Append(KRVStandInRole::KeptPaths, path.get());
  }
  HRESULT hr = E_FAIL;
  KRVDbrFilter* filter = Filter(kCapture, 2, hr);
  ASSERT_EQ(hr, S_OK);
  // The first list is the same as without a product context: the structure is added beside it and
  // does not change it.
  EXPECT_EQ(Lists(*filter),
            (Strings{"Root/Rep.1/Set.1/B Root/Rep.1/Set.1/Cap.2 Root/Rep.1/Set.1/Capture",
                     c._Structure}));
  EXPECT_EQ(Diagnostics(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightCaptureStructureTest, ::testing::ValuesIn(kStructureCases),
                         [](const auto& info) { return std::string(info.param._Name); });

struct RefusalCase {
  const char* _Name;
  const char* _Context;
  int _Mode = 0;
  bool _NullOut = false;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c._Name;
}

class LightCaptureFilterRefusalTest : public LightCaptureFilterTest,
                                      public ::testing::WithParamInterface<RefusalCase> {};

// The last two rows are changed further in the test body, which finds them by name. Renaming one
// here without the comparison there would send its path unchanged.
const RefusalCase kRefusals[] = {
    {._Name = "Mode1", ._Context = kCapture, ._Mode = 1},
    {._Name = "NullOutPointer", ._Context = kCapture, ._NullOut = true},
    {._Name = "LeafIsAnotherCapture", ._Context = "Root/Rep.1/Set.1/Cap.2"},
    // A context without the set or without a representation occurrence builds nothing.
    {._Name = "NoSetOnTheContext", ._Context = "Root/Rep.1"},
    {._Name = "NoRepresentationOccurrence", ._Context = "Root/Rep.1/Set.1/Capture"},
};

TEST_P(LightCaptureFilterRefusalTest, AFailureAnswersEUnexpectedWithNoFilter) {
  const RefusalCase& c = GetParam();
  KRVIDriFilterFactory_var factory(Var(kCapture));
  KRVPathElement_var context = Scene().MakePath(c._Context);
  // The capture is put directly behind Rep.1, so the leaf is right and the set alone is missing.
  if (std::string(c._Name) == "NoSetOnTheContext") context->AddChildElement(Object(kCapture));
  if (std::string(c._Name) == "NoRepresentationOccurrence") {
    // The same path without its representation occurrence.
    std::vector<KRVBaseUnknown_var> elements = context->Elements();
    // The elements are Root, Rep.1, Set.1 and Capture, so index 1 is the representation
    // occurrence.
    elements.erase(elements.begin() + 1);
    context = KRVPathElement_var::Adopt(new KRVPathElement(std::move(elements)));
  }
  KRVIDriFilter* raw = reinterpret_cast<KRVIDriFilter*>(0x1);
  EXPECT_EQ(factory->CreateFilter(context.get(), c._Mode, c._NullOut ? nullptr : &raw),
            E_UNEXPECTED);
  if (!c._NullOut) {
    // The value set above must have been replaced by null, so a caller never reads a stale pointer
    // after a failure.
    EXPECT_EQ(raw, nullptr);
  }
  EXPECT_EQ(Diagnostics(), 1u);
  // The request must be refused before any path is put into a filter.
  EXPECT_TRUE(Journal({"AddPathElement"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LightCaptureFilterRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(LightCaptureFilterTest, OnlyLightCapturesOfferTheFilter) {
  // An ordinary capture in the same set, so the kind of capture is what makes the difference.
  Scene().AddCapture("Root/Rep.1/Set.1", "Ordinary");
  EXPECT_FALSE(KRVIDriFilterFactory_var(Var("Root/Rep.1/Set.1/Ordinary")));
  EXPECT_TRUE(KRVIDriFilterFactory_var(Var(kCapture)));
}

}  // namespace
