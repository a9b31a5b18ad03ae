/*
 * Checks how the light capture services find the product context of a capture, hide what lies
 * outside it and apply its geometry lists. SetUp builds one product tree per test; a test then
 * adjusts the state kept on the capture, creates the component through Services() and calls it
 * with the capture's path. Hiding is queued, so Hidden() commits the requests before it reads the
 * show attributes. Tables of cases drive the context, hiding and geometry tests, and single tests
 * cover linked components, refusals and display. The journal shows which calls were made, the
 * diagnostics count what was reported.
 */
#include "KRVTPSCaptureServicesBase.h"

#include <memory>
#include <string>
#include <vector>

#include "KRVComponentBase.h"
#include "KRVDisplaySceneTest.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInProductContext.h"
#include "KRVStandInRoles.h"

namespace {

using Status = KRVITPSCaptureServices::CaptureStatus;

// A product Root holding the assembly Asm (instance AsmInst) and the product Other (instance
// OtherInst, holding Leaf). Asm holds the representation occurrences Rep.1 (reference Ref.1,
// drawn with the bodies 11 and 12) and Rep.2, and the product Sub (instance SubInst) holding
// Deep. Rep.1, an occurrence of PLM type 3, holds the light set and its light capture.
class LightCaptureServicesTest : public KRVDisplaySceneTest {
 protected:
  // Objects are looked up by name while they are linked, so each one is created before the line
  // that refers to it, and parents are added before their children. Moving a link above the object
  // it names breaks the scene.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    for (const char* product :
         {"Root", "Root/Asm", "Root/Other", "Root/Other/Leaf", "Root/Asm/Sub", "Root/Asm/Sub/Deep"})
      Add(product, false);
    Add("Root/Asm/Rep.1", true);
    Add("Root/Asm/Rep.2", true);
    // Type 3 keeps Rep.1 from being taken as the context itself: the search wants a product of
    // type 0 or 1, so it goes on up the path to Asm.
    Object("Root/Asm/Rep.1")->SetValue("EntityType", 3);
    // The link is made in both directions, from the occurrence to its instance and from the
    // instance to its occurrences. The services are given instances by a capture and have to get
    // from them to the occurrences they hide or show.
    for (const char* instance : {"AsmInst", "OtherInst", "SubInst"}) {
      s.AddObject("", instance, "KRVInstance", {"KRVIPLMNavInstance"});
      const std::string occurrence = std::string(instance) == "SubInst"   ? "Root/Asm/Sub"
                                     : std::string(instance) == "AsmInst" ? "Root/Asm"
                                                                          : "Root/Other";
      Object(occurrence)->SetRelated(KRVStandInRole::Instance, Var(instance));
      Object(instance)->Append(KRVStandInRole::Occurrences, Var(occurrence));
    }
    // RepInst is the one object of Hidden()'s list that is no occurrence in the tree. It has
    // visual properties of its own, so it can be shown as it stands.
    s.AddObject("", "RepInst", "KRVRepInstance", {"KRVIPLMNavRepInstance", "KRVIVisProperties"});
    s.AddObject("", "Doc", "KRVCGRDocument", {"KRVICGRDocument", "KRVI3DGeoVisu"});
    s.AddObject("", "BodyRep", "KRVBodyRep");
    Object("Doc")->SetRelated("Representation", Var("BodyRep"));
    Object("Ref.1")->SetRelated(KRVStandInRole::Document, Var("Doc"));
    for (int id : {11, 12}) {
      KRVStandInObject* body =
          s.AddObject("", "Body." + std::to_string(id), "KRVModelForRep3D", {"KRVModelForRep3D"});
      body->SetValue("CellId", id);
      Object("BodyRep")->Append("Cells", body);
    }
    // Body.12 starts hidden and Body.11 shown, so an entry in a shown list and one in a hidden
    // list both have something to change.
    Object("Body.12")->SetShowAttr(1);

    s.AddLightSet("Root/Asm/Rep.1", "Set.1");
    s.AddAnnotation("Root/Asm/Rep.1/Set.1", "A");
    s.AddLightCapture("Root/Asm/Rep.1/Set.1", "Capture", {"Root/Asm/Rep.1/Set.1/A"});
    s.AddCapture("Root/Asm/Rep.1/Set.1", "Ordinary");
    Context()._ProductContext = true;
    // Cleared last, so that the journal holds only what the test itself causes and none of the
    // calls made while the scene was built.
    KRVJournal::Clear();
  }
  // The services are released before the base fixture tears down, so this member keeps no
  // reference past that point.
  void TearDown() override {
    _pServices = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // A product or representation occurrence, with visual properties, and its reference ("<name>Ref",
  // "Ref.<n>").
  void Add(const std::string& path, bool representation) {
    // "Root/Asm/Rep.1" splits into the parent "Root/Asm" and the name "Rep.1", whose reference
    // becomes "Ref.1"; the product "Root/Asm" gets "AsmRef". "Root" has no slash, so its parent is
    // empty and the whole path is its name.
    const size_t slash = path.rfind('/');
    const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    KRVStandInScene& s = Scene();
    KRVStandInObject* occurrence =
        representation ? s.AddRepOccurrence(parent, name) : s.AddProduct(parent, name);
    // Occurrences that can be hidden.
    occurrence->AddFacet("KRVIVisProperties");
    occurrence->AddFacet("KRVIModelEvents");
    const std::string reference =
        representation ? "Ref." + name.substr(name.find('.') + 1) : name + "Ref";
    s.AddObject("", reference, "KRVReference", {"KRVIPLMNavRepReference"});
    occurrence->SetRelated(
        representation ? KRVStandInRole::RepReference : KRVStandInRole::Reference, Var(reference));
  }

  // The state lives on the light capture and comes back by reference, so a test's changes are made
  // in the capture's own state. They have to be made before the call they are meant for.
  KRVStandInProductContext& Context() {
    return Object(kCapture)->State<KRVStandInProductContext>();
  }
  // The light capture services as the host gives them, in the light mode given.
  KRVTPSCaptureServicesBase& Services(bool lightMode = false) {
    // The mode is set before the component is created, so it holds whether the services read it at
    // creation or at each call. The reference returned is good only until the next call, which
    // drops the component held in _pServices.
    KRVStandInMBXPLMServices::SetFlags(lightMode, false);
    _pServices = nullptr;
    KRVTPSInstantiateComponentBase(KRVTPSLightCaptureServicesComponent, _pServices.GetAddress());
    EXPECT_TRUE(_pServices) << "TPS 57 is the library's light capture services";
    return *dynamic_cast<KRVTPSCaptureServicesBase*>(_pServices.get());
  }
  // The occurrences hidden once the queued requests are committed.
  Strings Hidden() {
    // Requests stay queued until this commit; read earlier, the attributes would not show them
    // yet. Services() must have been called first, since the commit goes through _pServices.
    _pServices->CommitModification();
    Strings hidden;
    // The result follows the order of this list, not the order of hiding, so the expected lists in
    // the tests have to be written in the same order.
    for (const char* path : {"Root", "Root/Asm", "Root/Asm/Rep.1", "Root/Asm/Rep.2", "Root/Asm/Sub",
                             "Root/Asm/Sub/Deep", "Root/Other", "Root/Other/Leaf", "RepInst"})
      if (Object(path)->ShowAttr() == 1) hidden.push_back(path);
    return hidden;
  }
  // A descriptor of the occurrence below the root reference through `instances`.
  KRVBaseUnknown_var Descriptor(const char* name, const char* root,
                                std::initializer_list<const char*> instances) {
    // RootRef with {"OtherInst"} describes Root/Other. With no instances the descriptor stands for
    // the occurrence of the root reference itself, which is how the favorite contexts below use
    // it.
    KRVStandInObject* descriptor =
        Scene().AddObject("", name, "KRVDescriptor", {"PLMIOmbVirtualObjectDescriptor"});
    descriptor->SetRelated(KRVStandInRole::RootReference, Var(root));
    for (const char* instance : instances)
      descriptor->Append(KRVStandInRole::Instances, Var(instance));
    return KRVBaseUnknown_var(descriptor);
  }
  KRVPathElement_var CapturePath() { return Scene().MakePath(kCapture); }

  static constexpr const char* kCapture = "Root/Asm/Rep.1/Set.1/Capture";
  KRVITPSCaptureServices_var _pServices;
};

// The defaults describe a capture with no favorite whose call succeeds. _RepReference is "Ref.1"
// in the failing cases too: the representation reference is returned even when no context is
// found.
struct ContextCase {
  const char* _Name;
  bool _Favorite = false;
  bool _FavoriteFails = false;
  const char* _Root = nullptr;      // the favorite descriptor's root reference
  const char* _Instance = nullptr;  // the favorite instance
  bool _NoUsableProduct = false;    // every product of the path of PLM type 2
  HRESULT _Result = S_OK;
  Status _Status = Status::NoProblem;
  const char* _Context = "";
  const char* _RepReference = "Ref.1";
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const ContextCase& c, std::ostream* os) {
  *os << c._Name;
}

// The fixture is built anew for each case, so a case may change entity types or the capture's
// links without any effect on the next.
class CaptureContextTest : public LightCaptureServicesTest,
                           public ::testing::WithParamInterface<ContextCase> {};

// The favorite instance decides between success and failure even when the root reference matches.
// With RootRef and AsmInst, which is on the way to the capture, the context is Root; with RootRef
// and OtherInst, which is not, the call fails with NotLoadedFavoriteContext. The favorite flag
// alone, with nothing stored, falls back to the nearest product, Asm.
const ContextCase kContextCases[] = {
    {._Name = "TheNearestProductOfTheEntityTypes0And1", ._Context = "Asm"},
    {._Name = "NoUsableProductIsStatus1",
     ._NoUsableProduct = true,
     ._Result = E_FAIL,
     ._Status = Status::NoProductContext},
    {._Name = "AnUnreadableFavoriteIsStatus2",
     ._Favorite = true,
     ._FavoriteFails = true,
     ._Result = E_FAIL,
     ._Status = Status::InvalidFavoriteContext},
    {._Name = "AFavoriteNotOnThePathIsStatus3",
     ._Favorite = true,
     ._Root = "OtherRef",
     ._Result = E_FAIL,
     ._Status = Status::NotLoadedFavoriteContext},
    {._Name = "TheFavoriteReferencesOccurrence",
     ._Favorite = true,
     ._Root = "RootRef",
     ._Context = "Root"},
    {._Name = "TheFavoriteInstanceIsMetFirst",
     ._Favorite = true,
     ._Root = "RootRef",
     ._Instance = "AsmInst",
     ._Context = "Root"},
    {._Name = "AFavoriteInstanceOffThePathIsStatus3",
     ._Favorite = true,
     ._Root = "RootRef",
     ._Instance = "OtherInst",
     ._Result = E_FAIL,
     ._Status = Status::NotLoadedFavoriteContext},
    {._Name = "AFavoriteFlagWithoutAStoredContextTakesTheNearest",
     ._Favorite = true,
     ._Context = "Asm"},
};

TEST_P(CaptureContextTest, TheContextOccurrenceAndItsStatus) {
  const ContextCase& c = GetParam();
  Context()._FavoriteContext = c._Favorite;
  KRVStandInObject* capture = Object(kCapture);
  if (c._FavoriteFails) capture->SetFailing("GetFavoriteContext");
  if (c._Root)
    capture->SetRelated(KRVStandInRole::FavoriteDescriptor, Descriptor("Favorite", c._Root, {}));
  if (c._Instance) capture->SetRelated(KRVStandInRole::FavoriteInstance, Var(c._Instance));
  // Root and Asm are the only products above the capture. With both of type 2 and Rep.1 of type 3,
  // nothing on the path qualifies as a context.
  if (c._NoUsableProduct)
    for (const char* product : {"Root", "Root/Asm"}) Object(product)->SetValue("EntityType", 2);

  KRVIPLMNavRepReference_var reference;
  KRVBaseUnknown_var context;
  // Starts as an error value, so a successful call has to write NoProblem itself.
  Status status = Status::NotLoadedFavoriteContext;
  EXPECT_EQ(Services().GetCaptureContextOccurrence(CapturePath(), reference, context, status),
            c._Result);
  EXPECT_EQ(status, c._Status);
  EXPECT_EQ(KRVStandInScene::NameOf(context), c._Context);
  EXPECT_EQ(KRVStandInScene::NameOf(reference), c._RepReference);
  // A context that cannot be found is told through the result and the status alone; it leaves no
  // diagnostic.
  EXPECT_EQ(Diagnostics(), 0u);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, CaptureContextTest, ::testing::ValuesIn(kContextCases),
                         [](const auto& info) { return std::string(info.param._Name); });

// A missing context is not a failure here: the call returns S_OK, hides nothing and gives the
// reason in the status. _Result is E_FAIL only where the capture has no product context or is not
// a light capture, and the status is then NoProblem.
struct HidingCase {
  const char* _Name;
  bool _LightMode = false;
  bool _ProductContext = true;
  bool _Representations = false;
  int _Mode = 0;
  bool _NoUsableProduct = false;
  const char* _Capture = "Root/Asm/Rep.1/Set.1/Capture";
  HRESULT _Result = S_OK;
  Status _Status = Status::NoProblem;
  std::vector<std::string> _Hidden = {};
  int _Counted = 0;
};

void PrintTo(const HidingCase& c, std::ostream* os) {
  *os << c._Name;
}

class HidingTest : public LightCaptureServicesTest,
                   public ::testing::WithParamInterface<HidingCase> {};

// The context is Asm in these cases. Outside light mode its other contents, Rep.2, Sub and Deep,
// are hidden one by one and counted, which gives 3. In light mode only direct children are hidden,
// so Deep is not listed, and the count stays 0. Mode 2 ignores the context: it hides Sub and also
// Other, which lies outside Asm.
const HidingCase kHidingCases[] = {
    {._Name = "OutsideLightModeEveryProductBelowTheContextAndTheOtherRepresentations",
     ._Hidden = {"Root/Asm/Rep.2", "Root/Asm/Sub", "Root/Asm/Sub/Deep"},
     ._Counted = 3},
    {._Name = "InLightModeTheChildrenThatHaveChildren",
     ._LightMode = true,
     ._Hidden = {"Root/Asm/Sub"}},
    {._Name = "InLightModeWithRepresentationsTheLeavesButTheCapturesOwn",
     ._LightMode = true,
     ._Representations = true,
     ._Hidden = {"Root/Asm/Rep.2", "Root/Asm/Sub"}},
    {._Name = "Mode2HidesOnlyTheLinkedObjects",
     ._Mode = 2,
     ._Hidden = {"Root/Asm/Sub", "Root/Other"}},
    {._Name = "NoContextHidesNothingAndTellsWhy",
     ._NoUsableProduct = true,
     ._Status = Status::NoProductContext},
    {._Name = "NoProductContextHidesNothing", ._ProductContext = false, ._Result = E_FAIL},
    {._Name = "AnOrdinaryCaptureHidesNothing",
     ._Capture = "Root/Asm/Rep.1/Set.1/Ordinary",
     ._Result = E_FAIL},
};

TEST_P(HidingTest, WhatTheContextDoesNotShowIsQueuedForNoShow) {
  const HidingCase& c = GetParam();
  KRVStandInProductContext& context = Context();
  context._ProductContext = c._ProductContext;
  context._RepresentationContext = c._Representations;
  context._Mode = c._Mode;
  KRVStandInObject* capture = Object(kCapture);
  // The links are set in every case, though only mode 2 may act on them. Root/Other missing from
  // the other expected lists shows that the links are ignored there. The two entries cover both
  // forms of link, a plain instance and a descriptor.
  capture->Append(KRVStandInRole::LinkedObjects, Var("SubInst"));
  capture->Append(KRVStandInRole::LinkedObjects, Descriptor("ToOther", "RootRef", {"OtherInst"}));
  if (c._NoUsableProduct)
    for (const char* product : {"Root", "Root/Asm"}) Object(product)->SetValue("EntityType", 2);

  KRVTPSCaptureServicesBase& services = Services(c._LightMode);
  Status status = Status::InvalidFavoriteContext;
  EXPECT_EQ(services.HidePartInstancesAndBodies(Scene().MakePath(c._Capture), status), c._Result);
  EXPECT_EQ(status, c._Status);
  EXPECT_EQ(Hidden(), c._Hidden);
  EXPECT_EQ(services.GetNbHiddenOccurrences(), c._Counted);
  EXPECT_EQ(Diagnostics(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HidingTest, ::testing::ValuesIn(kHidingCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(LightCaptureServicesTest, TheLinkedComponentsAreShownAfterTheContextIsHidden) {
  Context()._RepresentationContext = true;
  KRVStandInObject* capture = Object(kCapture);
  capture->Append(KRVStandInRole::LinkedComponents, Var("SubInst"));
  capture->Append(KRVStandInRole::LinkedComponents, Var("RepInst"));
  // Hidden beforehand, so its absence from the list below proves that the services showed it.
  Object("RepInst")->SetShowAttr(1);
  Status status = Status::NotLoadedFavoriteContext;
  EXPECT_EQ(Services().ApplyCaptureProductContext(CapturePath(), status, 0), S_OK);
  EXPECT_EQ(status, Status::NoProblem);
  // Sub is queued hidden with the context, then shown; Deep stays hidden below it.
  EXPECT_EQ(Hidden(), (Strings{"Root/Asm/Rep.2", "Root/Asm/Sub/Deep"}));
  // Only the occurrences of SubInst inside the context Asm are asked for, and only once. RepInst
  // leads to no such call.
  EXPECT_EQ(Journal({"GetOccurrences"}), (Strings{"GetOccurrences SubInst Asm"}));
  EXPECT_EQ(Diagnostics(), 0u);
}

// In _Shows 0 means shown and 1 hidden. The default {0, 1} is the state SetUp leaves, so a case
// that changes neither body need not give it.
struct GeometryCase {
  const char* _Name;
  bool _ProductContext = false;
  bool _LightMode = false;
  std::vector<std::shared_ptr<KRVRawCollint>> _Hidden = {};
  std::vector<std::shared_ptr<KRVRawCollint>> _Shown = {};
  std::vector<int> _Shows = {0, 1};  // of Body.11 and Body.12
  size_t _Diagnostics = 0;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
  *os << c._Name;
}

// Copies of a case share the lists through these pointers, so a test must not change a list it was
// given.
std::shared_ptr<KRVRawCollint> Ids(std::initializer_list<int> ids) {
  auto list = std::make_shared<KRVRawCollint>();
  for (int id : ids) list->Append(id);
  return list;
}

class GeometryTest : public LightCaptureServicesTest,
                     public ::testing::WithParamInterface<GeometryCase> {};

// Body.12 stands in both lists of ShownAfterHidden and ends at 0; with the lists applied the other
// way round it would end at 1. Where only 11 is hidden the result is {1, 1}, as 12 was hidden from
// the start. A null entry costs one diagnostic, and the list after it is still applied.
const GeometryCase kGeometryCases[] = {
    {._Name = "WithoutAProductContextTheListsStillApply",
     ._Hidden = {Ids({11})},
     ._Shown = {Ids({12})},
     ._Shows = {1, 0}},
    {._Name = "ShownAfterHidden",
     ._ProductContext = true,
     ._Hidden = {Ids({12})},
     ._Shown = {Ids({12})},
     ._Shows = {0, 0}},
    {._Name = "InLightModeFromTheOwnersTessellatedDocument",
     ._LightMode = true,
     ._Hidden = {Ids({11})},
     ._Shows = {1, 1}},
    {._Name = "ANullEntryIsReportedAndSkipped",
     ._Hidden = {nullptr, Ids({11})},
     ._Shows = {1, 1},
     ._Diagnostics = 1},
};

TEST_P(GeometryTest, TheGeometryListsGoToTheRepresentationsDirectly) {
  const GeometryCase& c = GetParam();
  KRVStandInProductContext& context = Context();
  context._ProductContext = c._ProductContext;
  context._HiddenGeometry = c._Hidden;
  context._ShownGeometry = c._Shown;
  // This gives the owner a second way to the document: Ref.1 already leads to the same Doc. The
  // expected attributes therefore do not depend on which of the two is used.
  Object("Root/Asm/Rep.1")->AddFacet("KRVIPLMNavProvider");
  Object("Root/Asm/Rep.1")->SetRelated("TessellatedDocument", Var("Doc"));
  Status status = Status::NoProblem;
  EXPECT_EQ(Services(c._LightMode).ApplyCaptureProductContext(CapturePath(), status, 0), S_OK);
  EXPECT_EQ((std::vector<int>{Object("Body.11")->ShowAttr(), Object("Body.12")->ShowAttr()}),
            c._Shows);
  // Set directly: no model event.
  EXPECT_TRUE(Journal({"ModelEvent"}).empty());
  EXPECT_EQ(Diagnostics(), c._Diagnostics);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeometryTest, ::testing::ValuesIn(kGeometryCases),
                         [](const auto& info) { return std::string(info.param._Name); });

// Each of the first three calls breaks one condition: a last argument other than 0, a null path,
// and a capture that is not a light one.
TEST_F(LightCaptureServicesTest, RefusalsAndTheOperationsALightCaptureDoesNotHave) {
  KRVTPSCaptureServicesBase& services = Services();
  Status status = Status::NoProblem;
  EXPECT_EQ(services.ApplyCaptureProductContext(CapturePath(), status, 1), E_UNEXPECTED);
  EXPECT_EQ(services.ApplyCaptureProductContext(nullptr, status, 0), E_UNEXPECTED);
  EXPECT_EQ(services.ApplyCaptureProductContext(Scene().MakePath("Root/Asm/Rep.1/Set.1/Ordinary"),
                                                status, 0),
            E_UNEXPECTED);
  // Read before the unimplemented operations are called, so the count covers the three refusals
  // alone, one diagnostic each.
  EXPECT_EQ(Diagnostics(), 3u);
  EXPECT_EQ(services.UpdateAfterUndo(), E_NOTIMPL);
  KRVIMBXCapture_var capture(Var(kCapture));
  EXPECT_EQ(services.SetCurrentCapture(capture.get()), E_NOTIMPL);
  KRV3DViewpoint viewpoint;
  EXPECT_EQ(services.MirrorAnnotationSet(capture.get(), viewpoint), E_NOTIMPL);
}

TEST_F(LightCaptureServicesTest, ADisplayNeverMakesALightCaptureCurrent) {
  // The capture gets an active view, so the display has one to work with and still must not make
  // the capture current.
  Scene().AddLightView("Root/Asm/Rep.1/Set.1", "View.1");
  Object(kCapture)->SetRelated(KRVStandInRole::ActiveView, Var("Root/Asm/Rep.1/Set.1/View.1"));
  Status status = Status::InvalidFavoriteContext;
  EXPECT_EQ(Services().DisplayCapture(CapturePath(), 0, nullptr, status), S_OK);
  EXPECT_EQ(status, Status::NoProblem);
  // The value and the journal are both checked: a capture made current and then reset would pass
  // the first check but not the second.
  EXPECT_FALSE(Object(kCapture)->Value("Current"));
  EXPECT_TRUE(Journal({"SetCurrent"}).empty());
  // The capture's content is shown, the rest of the set and the context's others hidden.
  EXPECT_EQ(Object("Root/Asm/Rep.1/Set.1/A")->ShowAttr(), 0);
  EXPECT_EQ(Object("Root/Asm/Sub")->ShowAttr(), 1);
}

}  // namespace
