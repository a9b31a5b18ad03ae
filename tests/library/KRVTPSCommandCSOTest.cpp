#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "KRV2DLWindow.h"
#include "KRV3DBagRep.h"
#include "KRV3DViewer.h"
#include "KRVApplicationFrame.h"
#include "KRVCommandHeader.h"
#include "KRVDbrClipping.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVDisplaySceneTest.h"
#include "KRVDlgCheckButton.h"
#include "KRVDlgScreen.h"
#include "KRVEnvironment.h"
#include "KRVFreshProcess.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmContext.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmLayout.h"
#include "KRVGetMaxSelectionMove.h"
#include "KRVHSO.h"
#include "KRVRep.h"
#include "KRVRepPath.h"
#include "KRVSettingRepository.h"
#include "KRVStandInLinkedLightServices.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTPSViewAxis.h"
#include "KRVTPSBubbleBarManager.h"
#include "KRVTPSCommandCSO.h"

// What the tests read of the controller and its process-wide state.
class KRVTPSCommandCSOTestAccess {
 public:
  // Both flags are static members, so they outlast a controller that is removed. Without this
  // reset, a test that had shown or silenced the warning would change how many dialogs the next
  // test in the same process sees.
  static void ResetProcessFlags() {
    KRVTPSCommandCSO::LimitWarningShown = false;
    KRVTPSCommandCSO::ShowLimitWarning = true;
  }
  static bool ShowLimitWarning() { return KRVTPSCommandCSO::ShowLimitWarning; }
  // Reads the static pointer instead of calling GetCommandCSO, so it also works when there is no
  // controller. Null therefore has two meanings: no controller, or a controller whose context is
  // empty.
  static KRVBaseUnknown* Context() {
    return KRVTPSCommandCSO::TheCommandCSO ? KRVTPSCommandCSO::TheCommandCSO->_pContext : nullptr;
  }
  // Goes through GetCommandCSO because the test that uses it processes no selection first. `list`
  // works both ways: a null pointer behind it asks for a new list, a non-null one is the list to
  // fill.
  static HRESULT GenerateIdList(KRVRepPath& repPath, KRVRawCollint** list) {
    return KRVTPSCommandCSO::GetCommandCSO()->GenerateIdList(repPath, list);
  }
  // The effect is visible from outside as one VIEWER_DESTROYED callback on the publisher of the
  // current window's viewer, which is what the hook test counts.
  static void HookViewer() { KRVTPSCommandCSO::GetCommandCSO()->AddShortHelpCD(); }
  // The pointer is borrowed from the controller. The next processed selection releases the bar, so
  // ask again after each Select instead of keeping the result.
  static KRVTPSBubbleBarManager* BubbleBar() {
    return KRVTPSCommandCSO::TheCommandCSO ? KRVTPSCommandCSO::TheCommandCSO->_pBubbleBar : nullptr;
  }
};

namespace {

using Access = KRVTPSCommandCSOTestAccess;
using NameList = std::vector<std::string>;
// Ends with a slash so that a name can be appended directly. The scene builders take the parent's
// path without that slash, which is why their calls spell it out.
constexpr const char* kSet = "Root/Part1/Set.1/";

// A part with one annotation set: three planes, the flatness "Flatness.1" resting on "Plane.1"
// through "TTRS.1", a window in a layout, an application frame, and the workbench "PrtWks"
// switched on for cross-highlighting.
class KRVTPSCommandCSOTest : public KRVDisplaySceneTest {
 public:
  using KRVDisplaySceneTest::Object;
  using KRVDisplaySceneTest::Scene;

  // Turns a name relative to the set into a full path: "Flatness.1/TTRS.1" becomes
  // "Root/Part1/Set.1/Flatness.1/TTRS.1". Do not pass a path that is already full, as the prefix
  // would be added twice.
  std::string At(const std::string& name) { return kSet + name; }
  KRVStandInObject* In(const std::string& name) { return Object(At(name)); }
  // A note of the set.
  KRVStandInObject* Note(const std::string& name, const Strings& facets = {}) {
    // A note starts without a TTRS, so reaching it adds just the note itself to the highlight set.
    // Tests that want more give it facets and relations before selecting.
    return Scene().AddAnnotation("Root/Part1/Set.1", name, "KRVTPSText", facets);
  }
  // A view of the set that the host can section the window with.
  KRVStandInObject* SectioningView(const std::string& name) {
    KRVStandInObject* view = Scene().AddView("Root/Part1/Set.1", name);
    view->AddFacet("KRVIDriClippingFactory");
    return view;
  }
  // A TTRS on `plane` under `holder`, not in the holder's TTRS list.
  KRVStandInObject* LooseTTRS(const std::string& holder, const std::string& name,
                              const std::string& plane) {
    // AddTTRS also enters the TTRS in its holder's list, and Unlink takes it out again. The
    // holder's path still leads to the TTRS, but expanding the holder's list no longer finds it,
    // so its plane shows up in a result just through the role the test sets next. The holder must
    // already be in the scene.
    KRVStandInObject* ttrs = Scene().AddTTRS(At(holder), name, {At(plane)});
    In(holder)->Unlink(KRVStandInRole::TTRS, ttrs);
    return ttrs;
  }

 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    Access::ResetProcessFlags();
    // The name of the switch is "CheckCSO_" followed by the name of the current workbench, so this
    // line and the next belong together. With a workbench for which no such setting was written,
    // the controller dispatches nothing.
    KRVSettingRepository::Create("KRVDfuCheckHeaderWkb").WriteSetting("CheckCSO_PrtWks", 1);
    KRVFrmContext::SetWorkbench("PrtWks");
    KRVStandInScene& s = Scene();
    // The tree is built from the root down because each call names its parent by path.
    s.AddProduct("", "Root");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    // Plane.1 carries the flatness, while Plane.2 and Plane.3 start without relations. A test
    // hangs one of them on the relation it examines and can tell from the result whether that
    // relation was followed.
    for (const char* plane : {"Plane.1", "Plane.2", "Plane.3"})
      s.AddGeometry("Root/Part1/Set.1", plane);
    s.AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    // Makes the basic result that many expectations start from: selecting Flatness.1 gives
    // Flatness.1, Flatness.1/TTRS.1 and Plane.1, three entries.
    s.AddTTRS("Root/Part1/Set.1/Flatness.1", "TTRS.1", {"Root/Part1/Set.1/Plane.1"});
    // The window is built on the viewer and the layout takes the window, which fixes this order.
    // Making the layout current is what lets the controller find a window to section and a viewer
    // to show an axis in.
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    _pWindow = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", _pViewer.get(), nullptr));
    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    _pLayout->AddWindow(_pWindow);
    KRVFrmLayout::SetCurrentLayout(_pLayout);
  }
  void TearDown() override {
    // The controller has to go first. On removal it takes its callback off the viewer and its axis
    // out of it, so both must still exist then. The current layout is reset before the fixture
    // drops its own references, from the layout down to the viewer.
    KRVTPSCommandCSO::RemoveCommandCSO();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pLayout = nullptr;
    _pWindow = nullptr;
    _pViewer = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // Replaces the selection in one change and lets the controller process it, as the selection
  // check does.
  void Select(const Strings& paths) {
    // An empty list is valid: it clears the selection and still runs the controller, which is how
    // tests make it take off a section, an axis or a bubble bar. The selected paths stand at the
    // head of the highlight set in the order given here, followed by what the dispatch adds.
    std::vector<KRVBaseUnknown_var> elements;
    for (const std::string& path : paths) elements.emplace_back(Scene().MakePath(path).get());
    Scene().Editor()->GetCSO()->SetElements(elements);
    KRVTPSCommandCSO::ProcessSelection();
  }
  KRVHSO* HSO() { return Scene().Editor()->GetHSO(); }
  // The highlight set: paths by their names, other objects by their own.
  Strings Highlighted() {
    // Order and duplicates are kept, so a comparison checks both: a plane reached twice is listed
    // twice. A path of Root, Part1, Set.1 and Plane.2 reads "Root/Part1/Set.1/Plane.2", while the
    // same plane added as a bare object reads "Plane.2".
    Strings names;
    for (const KRVBaseUnknown_var& element : HSO()->Elements()) {
      KRVPathElement_var path(element);
      names.push_back(path ? PathNames(*path) : KRVStandInScene::NameOf(element.get()));
    }
    return names;
  }
  static std::string PathNames(const KRVPathElement& path) {
    std::string names;
    for (const KRVBaseUnknown_var& e : path.Elements())
      names += (names.empty() ? "" : "/") + KRVStandInScene::NameOf(e.get());
    return names;
  }
  // Counts the dialogs still on the screen, not the warnings given. A first warning that nobody
  // closed is therefore still in the count when a second one appears, which makes two.
  static int LimitDialogs() {
    int shown = 0;
    for (KRVDialog* dialog : KRVDlgScreen::Shown())
      if (dialog->GetName() == "HighlightLimitDlg") ++shown;
    return shown;
  }
  // The views whose axis a viewer shows, by name.
  static Strings Axes(KRVVizViewer* viewer) {
    // A representation that is no bag converts to null and is skipped. A bag counts with the
    // content name "ViewAxis" and display property 1, so a hidden axis is not reported, and
    // neither is one whose view no longer exists.
    Strings axes;
    for (const KRVBaseUnknown_var& rep : viewer->GetReps()) {
      KRVVar<KRV3DBagRep> bag(rep);
      if (bag && bag->GetContentName() == "ViewAxis" && bag->GetDisplayProperty() == 1)
        for (const KRVBaseUnknown_var& view : bag->GetContentObjects())
          axes.push_back(KRVStandInScene::NameOf(view.get()));
    }
    return axes;
  }
  // The objects the window was sectioned for since the journal was cleared.
  static Strings Sectioned() {
    // A list instead of a flag, so that sectioning twice in one dispatch fails the comparison even
    // if the same view was used both times.
    Strings objects;
    for (const KRVJournal::Entry& e : KRVJournal::Of("CreateClipping"))
      objects.push_back(e._Object);
    return objects;
  }
  // Eleven annotations of the set, selected at once.
  Strings Eleven() {
    // Eleven is one more than the limit of 10 used by the tests. The notes have no TTRS here; a
    // test that must tell dispatched from merely selected notes adds one to each.
    Strings paths;
    for (int i = 1; i <= 11; ++i) {
      const std::string name = "Note." + std::to_string(i);
      Note(name);
      paths.push_back(At(name));
    }
    return paths;
  }

  KRVVar<KRV3DViewer> _pViewer;
  KRVFrmWindow_var _pWindow;
  KRVFrmLayout_var _pLayout;
};

TEST_F(KRVTPSCommandCSOTest, AnAnnotationHighlightsItsTTRSAndGeometryInOneNotification) {
  // Taken just before the selection, because building the scene may already have notified. What is
  // compared below is the difference.
  const int before = HSO()->NotificationCount();
  Select({At("Flatness.1")});
  const Strings expected{At("Flatness.1"), At("Flatness.1/TTRS.1"), At("Plane.1")};
  EXPECT_EQ(Highlighted(), expected);
  // One batch for the selection itself, one closing notification for the dispatch.
  EXPECT_EQ(HSO()->NotificationCount(), before + 2);
  // The dispatch adds its paths without announcing each and closes with one notification, so
  // nothing may be left pending after it.
  EXPECT_EQ(HSO()->PendingAdditions(), 0);

  // Processed again, what the previous dispatch added is removed first.
  KRVTPSCommandCSO::ProcessSelection();
  // Without that removal the list would grow from three entries to five, with TTRS.1 and Plane.1
  // in it twice.
  EXPECT_EQ(Highlighted(), expected);
  EXPECT_EQ(Diagnostics(), 0u);
}

// The two selected paths keep their selection order at the head. What they lead to follows in
// reverse: first TTRS.2 and Plane.2 from Flatness.2, selected last, then TTRS.1 and Plane.1 from
// Flatness.1. The other tests with several selected objects rely on the same order.
TEST_F(KRVTPSCommandCSOTest, ElementsAreDispatchedFromTheLastSelected) {
  Scene().AddTolerance("Root/Part1/Set.1", "Flatness.2", 0.2);
  Scene().AddTTRS(At("Flatness.2"), "TTRS.2", {At("Plane.2")});
  Select({At("Flatness.1"), At("Flatness.2")});
  EXPECT_EQ(Highlighted(), (Strings{At("Flatness.1"), At("Flatness.2"), At("Flatness.2/TTRS.2"),
                                    At("Plane.2"), At("Flatness.1/TTRS.1"), At("Plane.1")}));
}

// --- What an annotation's facets add, after the annotation itself.

struct FacetCase {
  // Becomes the last part of the test's name, so it must be unique within its table and hold just
  // letters, digits and underscores, as gtest demands.
  const char* _Name;
  // Builds the relations on the scene; answers the path of the annotation to select.
  std::function<std::string(KRVTPSCommandCSOTest&)> _Build;
  std::vector<std::string> _Highlighted;  // relative to the set; "=name" for a bare object
  // How many diagnostics the selection must leave. Zero is checked too, so a relation that is
  // quietly reported as unusable fails the case even if the highlights are right.
  size_t _Diagnostics = 0;
};

// gtest finds this function by the argument's type and uses it to show the parameter when a case
// fails. Without it the struct would be printed as raw bytes.
void PrintTo(const FacetCase& c, std::ostream* os) {
  *os << c._Name;
}

// Two tables are instantiated on this class, one for facets of annotations and one for other
// selected objects, so a change to its single test body affects both.
class KRVTPSCommandCSOFacetTest : public KRVTPSCommandCSOTest,
                                  public ::testing::WithParamInterface<FacetCase> {};

// The entries hold functions, not finished objects, because the table is initialised before a test
// has a scene. Each builder runs inside its test, after SetUp. The designated initialisers must
// keep the order in which the struct declares its members.
const FacetCase kFacetCases[] = {
    {._Name = "HighlightContentReplacesTheTTRSAndIsPrefixedWithTheContext",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* flatness = f.In("Flatness.1");
           flatness->AddFacet("KRVITPSHighlightContent");
           // Plane.2 is appended as an object but expected with its full path. TTRS.1 and Plane.1
           // are missing from the expected list although the flatness still has them, which shows
           // that the content takes the place of the TTRS.
           flatness->Append(KRVStandInRole::HighlightContent, f.In("Plane.2"));
           // An entry that is no path is reported and skipped.
           flatness->Append(KRVStandInRole::HighlightContent,
                            KRVBaseUnknown_var::Adopt(new KRVRep("Rep", 1)).get());
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Plane.2"},
     ._Diagnostics = 1},
    {._Name = "ARestrictedAreaUsesItsFirstTTRSOnly",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           f.In("Flatness.1")->AddFacet("KRVITPSRestrictedArea");
           // TTRS.1 was added by SetUp, so this one is second in the list. Plane.2 in the result
           // would mean that both had been followed.
           f.Scene().AddTTRS("Root/Part1/Set.1/Flatness.1", "TTRS.2", {"Root/Part1/Set.1/Plane.2"});
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1"}},
    {._Name = "ADatumTargetHighlightsItsTTRSAndItsSiblingsButNotItself",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* owner = f.Note("Datum.A", {"KRVITPSTargetOwner"});
           KRVStandInObject* a = f.Note("Target.A", {"KRVITPSDatumTarget"});
           KRVStandInObject* b = f.Note("Target.B", {"KRVITPSDatumTarget"});
           // The owner lists both targets, including the one selected. Target.A is expected once,
           // from the selection itself; a second entry would mean that the owner's list was added
           // without leaving out the target it was reached from.
           owner->Append(KRVStandInRole::Targets, a);
           owner->Append(KRVStandInRole::Targets, b);
           a->SetRelated(KRVStandInRole::TargetOwner, owner);
           a->SetRelated(KRVStandInRole::TargetTTRS, f.LooseTTRS("Target.A", "TTRS.A", "Plane.2"));
           return std::string("Target.A");
         },
     ._Highlighted = {"Target.A", "Target.A/TTRS.A", "Plane.2", "Target.B"}},
    {._Name = "AProjectedZoneWithoutDimension1DoesNotLookAtDimension2",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* flatness = f.In("Flatness.1");
           flatness->AddFacet("KRVITPSProjectedToleranceZone");
           flatness->AddFacet("KRVISpecAttrAccess");
           // Plane.2 hangs on the second dimension alone. Its absence from the result shows that a
           // missing first dimension ends the check, even with the second in place.
           flatness->Append("Attr.Dimension2", f.In("Plane.2"));
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1"}},
    {._Name = "AProjectedZoneHighlightsItsValuatedDimensions",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* flatness = f.In("Flatness.1");
           flatness->AddFacet("KRVITPSProjectedToleranceZone");
           flatness->AddFacet("KRVISpecAttrAccess");
           flatness->Append("Attr.Dimension1", f.In("Plane.3"));
           flatness->Append("Attr.Dimension2", f.In("Plane.2"));
           // The value is compared with 1, not tested for being non-zero, so 2 keeps Plane.2 out.
           // Dimension1, for which no value is set here, is taken and brings Plane.3.
           flatness->SetValue("Attr.Dimension2.Valuated", 2);  // not exactly 1
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1", "Plane.3"}},
    {._Name = "ASingleTreeFeatureIsNotAdded",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           // One entry is below what the check asks for, so Plane.2 stays out. The next case adds
           // a second entry and passes.
           f.In("Flatness.1")->Append(KRVStandInRole::TreeFeatures, f.In("Plane.2"));
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1"}},
    {._Name = "TreeFeaturesAreAddedOnceEach",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           // Two entries are enough for the check, and as both are the same plane it is added a
           // single time. It comes as a bare object instead of a path, hence the "=" in the
           // expectation.
           for (int i = 0; i < 2; ++i)
             f.In("Flatness.1")->Append(KRVStandInRole::TreeFeatures, f.In("Plane.2"));
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1", "=Plane.2"}},
    {._Name = "ALightSpecialTextIsResolvedByTheLightServices",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* text =
               f.Note("Text.1", {"KRVITPSSpecialText", "KRVITPSLight", "KRVISpecAttrAccess"});
           // Both relations are set and lead to different objects, so the result tells which was
           // used. With the facet KRVITPSLight it is Plane.2 from the light services, and Text.2
           // stays out.
           text->Append(KRVStandInRole::LightSpecialText, f.In("Plane.2"));
           text->Append(KRVStandInRole::AttrValues, f.Note("Text.2", {"KRVITPSSpecialText"}));
           return std::string("Text.1");
         },
     ._Highlighted = {"Text.1", "Plane.2"}},
    {._Name = "ASpecialTextIsResolvedByItsAttributes",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* text = f.Note("Text.1", {"KRVITPSSpecialText", "KRVISpecAttrAccess"});
           // The counterpart of the case before: the same two relations without the light facet,
           // and now Text.2 is expected and Plane.2 is not.
           text->Append(KRVStandInRole::AttrValues, f.Note("Text.2", {"KRVITPSSpecialText"}));
           text->Append(KRVStandInRole::LightSpecialText, f.In("Plane.2"));
           return std::string("Text.1");
         },
     ._Highlighted = {"Text.1", "Text.2"}},
    {._Name = "AReferenceFrameHighlightsItsDatumsAndItsTTRS",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* frame = f.Note("Frame.1", {"KRVITPSReferenceFrame"});
           // The frame's annotations come before its TTRS and that TTRS's plane. As the TTRS is
           // loose, it can be reached just through the FrameTTRS role.
           frame->Append(KRVStandInRole::FrameAnnotations, f.Note("Datum.A"));
           frame->SetRelated(KRVStandInRole::FrameTTRS,
                             f.LooseTTRS("Frame.1", "TTRS.F", "Plane.3"));
           return std::string("Frame.1");
         },
     ._Highlighted = {"Frame.1", "Datum.A", "Frame.1/TTRS.F", "Plane.3"}},
    {._Name = "LinkedAndRelatedAnnotationsAndTexts",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* note =
               f.Note("Note.1", {"KRVITPSLinkedSpec", "KRVITPSRelatedList",
                                 "KRVITPSAssociatedTextVisu", "KRVITPSTextVisu"});
           KRVStandInObject* linked = f.Note("Linked", {"KRVITPSRelatedList2"});
           // LinkedRelated hangs on the linked annotation, not on the note. It is expected
           // straight after Linked and before the note's own related annotation, so the linked one
           // is expanded before the note's next relation is looked at.
           linked->Append(KRVStandInRole::RelatedList2, f.Note("LinkedRelated"));
           note->SetRelated(KRVStandInRole::LinkedSpec, linked);
           note->Append(KRVStandInRole::RelatedList, f.Note("Related"));
           note->SetRelated(KRVStandInRole::AssociatedText, f.Note("Text"));
           note->SetRelated(KRVStandInRole::PointedAnnotation, f.Note("Pointed"));
           return std::string("Note.1");
         },
     ._Highlighted = {"Note.1", "Linked", "LinkedRelated", "Related", "Text", "Pointed"}},
    {._Name = "AGeometricToleranceHighlightsItsZoneElements",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* flatness = f.In("Flatness.1");
           flatness->AddFacet("KRVITPSGeometricTolerance");
           flatness->AddFacet("KRVISpecAttrAccess");
           flatness->SetValue("NonUniformZone", 1);
           // These zone elements add their geometry without the TTRS itself: TTRS.P gives Plane.2
           // and TTRS.L gives Plane.3, and neither TTRS is in the expected list. TTRS.C rests on
           // Plane.1, so if it were followed in spite of its zero value, Plane.1 would be listed a
           // second time.
           flatness->Append("Attr.PerpendicularDirection",
                            f.LooseTTRS("Flatness.1", "TTRS.P", "Plane.2"));
           flatness->Append("Attr.NonUniformLMBoundry",
                            f.LooseTTRS("Flatness.1", "TTRS.L", "Plane.3"));
           flatness->Append("Attr.CtrlRefElem", f.LooseTTRS("Flatness.1", "TTRS.C", "Plane.1"));
           flatness->SetValue("Attr.CtrlRefElem.Set", 0);  // the second test fails
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1", "Plane.2", "Plane.3"}},
    {._Name = "ADimensionHighlightsTheToleranceItCarries",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* dimension = f.Note("Dim.1", {"KRVITPSDimVisu", "KRVISpecAttrAccess"});
           KRVStandInObject* tolerance = f.Note("Tol.1", {"KRVITPSGeometricTolerance"});
           // The plane of the tolerance is expected before the tolerance, and TTRS.T itself does
           // not appear. This differs from selecting an annotation directly, where the TTRS comes
           // before its geometry.
           f.Scene().AddTTRS("Root/Part1/Set.1/Tol.1", "TTRS.T", {"Root/Part1/Set.1/Plane.2"});
           dimension->Append(KRVStandInRole::AttrValues, tolerance);
           return std::string("Dim.1");
         },
     ._Highlighted = {"Dim.1", "Plane.2", "Tol.1"}},
    {._Name = "TheTTRSRepresentedAndTheConstructedRGEAreFollowed",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           KRVStandInObject* ttrs = f.Object("Root/Part1/Set.1/Flatness.1/TTRS.1");
           ttrs->AddFacet("KRVIMBXTTRS");
           // TTRS.1 adds its own Plane.1 first, then the constructed Plane.2, then Plane.3 through
           // the TTRS it represents. TTRS.R is a way to the plane here and is not listed itself.
           ttrs->Append(KRVStandInRole::ConstructedRGE, f.In("Plane.2"));
           ttrs->SetRelated(KRVStandInRole::RepresentedTTRS,
                            f.LooseTTRS("Flatness.1", "TTRS.R", "Plane.3"));
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1", "Plane.2", "Plane.3"}},
    {._Name = "AUserDefinedDimensionHighlightsTheGeometryOfItsTTRS",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           f.Note("Dim.1", {"KRVITPSDimUserDefined"})
               ->SetRelated(KRVStandInRole::UserDefinedTTRS,
                            f.LooseTTRS("Dim.1", "TTRS.U", "Plane.3"));
           return std::string("Dim.1");
         },
     ._Highlighted = {"Dim.1", "Plane.3"}},
    {._Name = "SupportFeaturesOfGeometricElementsAreFollowed",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           // Plane.1 rests on the feature Plane.2: its assembly proxy, the TTRS the feature
           // rests on, and the feature's own highlight.
           KRVStandInObject* plane1 = f.In("Plane.1");
           KRVStandInObject* plane2 = f.In("Plane.2");
           plane1->AddFacet("KRVIRGE");
           plane1->SetRelated(KRVStandInRole::SupportFeature, plane2);
           // The expectation follows this order: Proxy.1, then Plane.3 by way of TTRS.S, and last
           // Plane.2, which is there because it names itself as its own highlight. TTRS.S is not
           // listed.
           plane2->SetRelated(KRVStandInRole::Proxy, f.Note("Proxy.1"));
           plane2->SetRelated(KRVStandInRole::TTRS, f.LooseTTRS("Flatness.1", "TTRS.S", "Plane.3"));
           plane2->Append("OwnHighlight", plane2);
           return std::string("Flatness.1");
         },
     ._Highlighted = {"Flatness.1", "Flatness.1/TTRS.1", "Plane.1", "Proxy.1", "Plane.3",
                      "Plane.2"}},
    {._Name = "ATargetOwnerHighlightsTheTTRSRepresentingItsOwn",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           auto& f = t;
           f.Note("Datum.A", {"KRVITPSTargetOwner"});
           KRVStandInObject* own = f.Scene().AddTTRS("Root/Part1/Set.1/Datum.A", "TTRS.D",
                                                     {"Root/Part1/Set.1/Plane.2"});
           // TTRS.X, on Plane.3, is applied to Flatness.1.
           own->Append("RepresentingTTRS.1", f.LooseTTRS("Flatness.1", "TTRS.X", "Plane.3"));
           return std::string("Datum.A");
         },
     ._Highlighted = {"Datum.A", "Datum.A/TTRS.D", "Plane.2", "Flatness.1", "Flatness.1/TTRS.1",
                      "Plane.3"}},
};

// The builder must run before Select, since the controller reads the relations while it
// dispatches. Expected names get the set's prefix unless they begin with "=": "Plane.2" becomes
// "Root/Part1/Set.1/Plane.2", and "=Plane.2" becomes just "Plane.2".
TEST_P(KRVTPSCommandCSOFacetTest, HighlightsWhatTheFacetsName) {
  const FacetCase& c = GetParam();
  const std::string selected = c._Build(*this);
  Select({At(selected)});
  Strings expected;
  for (const std::string& name : c._Highlighted)
    expected.push_back(name[0] == '=' ? name.substr(1) : At(name));
  EXPECT_EQ(Highlighted(), expected);
  EXPECT_EQ(Diagnostics(), c._Diagnostics);
}

// The last argument replaces the running number gtest would use, so a failing case is reported as
// "Facets/KRVTPSCommandCSOFacetTest.HighlightsWhatTheFacetsName/TreeFeaturesAreAddedOnceEach" and
// can be filtered by that name.
INSTANTIATE_TEST_SUITE_P(Facets, KRVTPSCommandCSOFacetTest, ::testing::ValuesIn(kFacetCases),
                         [](const ::testing::TestParamInfo<FacetCase>& info) {
                           return std::string(info.param._Name);
                         });

// --- The limit and its warning

TEST_F(KRVTPSCommandCSOTest, ASelectionAboveTheLimitIsNotHighlightedAndWarnsOnce) {
  // The variable makes eleven objects too many, while the host maximum set below decides which
  // selections are small enough to arm the warning again. Both are 10 here, so the single object
  // selected later passes both.
  KRVEnvironment::Set("ANNOTATIONS_CROSS_HIGHLIGHT_SEL_LIMIT", "10");
  KRVMaxSelectionMove::Set(10);
  const Strings eleven = Eleven();
  // Gives each note something to expand. A dispatch would then raise the highlight set above
  // eleven entries, so the size alone proves that none took place.
  for (const std::string& path : eleven) Scene().AddTTRS(path, "TTRS", {At("Plane.1")});

  Select(eleven);
  EXPECT_EQ(Highlighted().size(), 11u) << "the selection only";
  EXPECT_EQ(LimitDialogs(), 1);
  KRVDialog* dialog = KRVDlgScreen::FindShown("HighlightLimitDlg");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->GetStyle(), 0x40600u);
  EXPECT_EQ(dialog->GetFather(), KRVApplicationFrame::GetFrame()->GetMainWindow());
  KRVDialog* frame = dialog->GetChildByName("HighlightLimitFrame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetAttachmentsOf("LimitInfo"), (Strings{"h1", "v1"}));
  EXPECT_EQ(frame->GetAttachmentsOf("CheckDisplayPanel"), (Strings{"h2", "v1"}));
  EXPECT_EQ(dialog->GetAttachmentsOf("HighlightLimitFrame"), (Strings{"h1", "v1"}));
  // The cast is unchecked, so the child of this name has to stay a check button. The test that
  // closes the dialog relies on the same.
  auto* box = static_cast<KRVDlgCheckButton*>(dialog->GetChildByName("CheckDisplayPanel"));
  EXPECT_EQ(box->GetState(), KRVDlgCheckButton::Unchecked);

  Select(eleven);
  EXPECT_EQ(LimitDialogs(), 1) << "not shown again";

  // A selection no larger than the maximum re-arms the warning.
  Select({eleven[0]});
  EXPECT_EQ(Highlighted(), (Strings{eleven[0], eleven[0] + "/TTRS", At("Plane.1")}));
  // Two dialogs are expected because the first was never closed and still counts. The new one
  // appears since the one-object selection in between cleared the "already shown" state.
  Select(eleven);
  EXPECT_EQ(LimitDialogs(), 2);
}

TEST_F(KRVTPSCommandCSOTest, ClosingTheWarningWithItsBoxCheckedSilencesItForTheProcess) {
  KRVEnvironment::Set("ANNOTATIONS_CROSS_HIGHLIGHT_SEL_LIMIT", "10");
  const Strings eleven = Eleven();
  Select(eleven);
  KRVDialog* dialog = KRVDlgScreen::FindShown("HighlightLimitDlg");
  ASSERT_TRUE(dialog);
  // The box starts unchecked, so one toggle checks it. The state is read when the dialog closes,
  // so the order of these two calls matters.
  static_cast<KRVDlgCheckButton*>(dialog->GetChildByName("CheckDisplayPanel"))->Toggle();
  dialog->Send(KRVDialog::Notification::Close);
  // Closing leaves the dialog's destruction for later, and this runs what is waiting. Do not use
  // `dialog` after this line.
  KRVFrmDelayedDestruction::Run();
  EXPECT_EQ(LimitDialogs(), 0);
  EXPECT_FALSE(Access::ShowLimitWarning());

  // One object and then eleven is the sequence that brings the warning back in the test above.
  // Here it stays away, so the box outweighs the re-arming.
  Select({eleven[0]});
  Select(eleven);
  EXPECT_EQ(LimitDialogs(), 0);
}

struct LimitCase {
  const char* _Name = "";
  // Null must stay "not set" and not turn into an empty text, because without the variable the
  // host maximum takes over as the limit.
  const char* _Limit = nullptr;  // the limit variable, null for unset
  // Sets a second variable that affects the dialog alone: above the limit the annotations are
  // still not dispatched.
  bool _NoLimitVariable = false;
  bool _LightFullMode = false;
  bool _Highlighted = false;  // the eleven annotations are dispatched
  int _Dialogs = 0;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSCommandCSOLimitTest : public KRVTPSCommandCSOTest,
                                  public ::testing::WithParamInterface<LimitCase> {};

// A selection is refused when it is larger than the limit, not when it equals it: eleven objects
// pass with 11 and fail with 10. The test sets the host maximum to 10 in each case. That makes
// "many", "nan" and "inf" telling: if such a value fell back to the maximum, eleven would be
// refused, yet they are dispatched.
const LimitCase kLimitCases[] = {
    {._Name = "AboveTheLimit", ._Limit = "10", ._Highlighted = false, ._Dialogs = 1},
    {._Name = "AtTheLimit", ._Limit = "11", ._Highlighted = true, ._Dialogs = 0},
    {._Name = "NoLimitVariableSuppressesTheDialogNotTheLimit",
     ._Limit = "10",
     ._NoLimitVariable = true,
     ._Highlighted = false,
     ._Dialogs = 0},
    {._Name = "NotANumberMeansNoLimit", ._Limit = "many", ._Highlighted = true, ._Dialogs = 0},
    {._Name = "NaNMeansNoLimit", ._Limit = "nan", ._Highlighted = true, ._Dialogs = 0},
    {._Name = "InfinityMeansNoLimit", ._Limit = "inf", ._Highlighted = true, ._Dialogs = 0},
    {._Name = "TheHostMaximumWithoutTheVariable",
     ._Limit = nullptr,
     ._Highlighted = false,
     ._Dialogs = 1},
    {._Name = "LightModeHasNoLimit",
     ._Limit = "10",
     ._LightFullMode = true,
     ._Highlighted = true,
     ._Dialogs = 0},
};

TEST_P(KRVTPSCommandCSOLimitTest, DispatchesAndWarnsByTheLimit) {
  const LimitCase& c = GetParam();
  if (c._Limit) KRVEnvironment::Set("ANNOTATIONS_CROSS_HIGHLIGHT_SEL_LIMIT", c._Limit);
  if (c._NoLimitVariable) KRVEnvironment::Set("ANNOTATIONS_CROSS_HIGHLIGHT_SEL_NOLIMIT", "1");
  if (c._LightFullMode) KRVStandInMBXPLMServices::SetFlags(true, true);
  KRVMaxSelectionMove::Set(10);
  const Strings eleven = Eleven();
  for (const std::string& path : eleven) Scene().AddTTRS(path, "TTRS", {At("Plane.1")});
  Select(eleven);
  // When dispatched, each of the eleven notes contributes itself, its TTRS and Plane.1, so 11 x 3
  // = 33. Plane.1 is counted eleven times because additions are not merged across annotations.
  // Otherwise just the eleven selected paths remain.
  EXPECT_EQ(Highlighted().size(), c._Highlighted ? 33u : 11u);
  EXPECT_EQ(LimitDialogs(), c._Dialogs);
}

INSTANTIATE_TEST_SUITE_P(Limits, KRVTPSCommandCSOLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                           return std::string(info.param._Name);
                         });

// --- The switch of the workbench

TEST_F(KRVTPSCommandCSOTest, AWorkbenchSwitchedOffOrAbsentDispatchesNothing) {
  KRVSettingRepository::GetRepository("KRVDfuCheckHeaderWkb")->WriteSetting("CheckCSO_PrtWks", 0);
  Select({At("Flatness.1")});
  EXPECT_EQ(Highlighted(), (Strings{At("Flatness.1")}));
  // No switch was ever written for this workbench, so this covers an absent setting, which counts
  // as off.
  KRVFrmContext::SetWorkbench("Sketcher");
  Select({At("Flatness.1")});
  EXPECT_EQ(Highlighted(), (Strings{At("Flatness.1")}));
  // The window's filter and clipping are still taken off.
  EXPECT_EQ(KRVDbrFilterAndClippingController::RemovalsOf("Window.1"), 2);
}

TEST_F(KRVTPSCommandCSOTest, ChangingTheSwitchProcessesTheSelectionUntilTheControllerGoes) {
  KRVSettingRepository* repository = KRVSettingRepository::GetRepository("KRVDfuCheckHeaderWkb");
  repository->WriteSetting("CheckCSO_PrtWks", 0);
  Select({At("Flatness.1")});
  ASSERT_EQ(Highlighted().size(), 1u);
  // The first processed selection created the controller, which registered one callback on the
  // repository. The writes below reach it through that callback, without a call to Select.
  EXPECT_EQ(repository->CallbackCount(), 1);

  repository->WriteSetting("CheckCSO_PrtWks", 1);
  EXPECT_EQ(Highlighted().size(), 3u) << "switched on: processed at once";
  // Empties the highlight set but leaves the selection in place. Another processing would fill the
  // set again, so zero entries after the unrelated write prove that none ran.
  Scene().Editor()->GetHSO()->Empty();
  repository->WriteSetting("Unrelated", 1);
  EXPECT_EQ(Highlighted().size(), 0u) << "another setting changes nothing";

  KRVTPSCommandCSO::RemoveCommandCSO();
  EXPECT_EQ(repository->CallbackCount(), 0);
  // With its callback gone the controller can no longer react. Three entries here would mean that
  // the selection had been expanded once more.
  repository->WriteSetting("CheckCSO_PrtWks", 1);
  EXPECT_EQ(Highlighted().size(), 1u) << "the controller gone, the selection only";
}

TEST_F(KRVTPSCommandCSOTest, ASelectionIn2DLeavesTheWindowAlone) {
  auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.2"));
  auto sheet = KRVFrmWindow_var::Adopt(new KRV2DLWindow("Sheet.1", viewer.get(), nullptr));
  _pLayout->AddWindow(sheet);
  _pLayout->SetCurrentWindow(sheet);
  // An empty selection is enough for this test, because the window's filter and clipping are taken
  // off in each processed selection, whatever it holds.
  Select({});
  EXPECT_EQ(KRVDbrFilterAndClippingController::RemovalsOf("Sheet.1"), 0);
  _pLayout->SetCurrentWindow(_pWindow);
  Select({});
  EXPECT_EQ(KRVDbrFilterAndClippingController::RemovalsOf("Window.1"), 1);
}

// --- The dispatch's other parts

TEST_F(KRVTPSCommandCSOTest, CrossHighlightManagersAddTheirPathsFromTheLast) {
  // Each manager's answer is taken from its end, so the relation Plane.2, Plane.3 gives Plane.3,
  // Plane.2. With two managers that makes four entries, placed after the selected path and before
  // the TTRS and geometry of the flatness.
  KRVStandInObject* flatness = In("Flatness.1");
  flatness->Append(KRVStandInRole::CrossHighlight, In("Plane.2"));
  flatness->Append(KRVStandInRole::CrossHighlight, In("Plane.3"));
  Select({At("Flatness.1")});
  // Both managers answer from the same relation, the annotation manager first.
  EXPECT_EQ(Highlighted(), (Strings{At("Flatness.1"), At("Plane.3"), At("Plane.2"), At("Plane.3"),
                                    At("Plane.2"), At("Flatness.1/TTRS.1"), At("Plane.1")}));
}

TEST_F(KRVTPSCommandCSOTest, TheContextIsTheFirstProductOccurrenceOfTheWorkingObject) {
  // The working object is a part, not a product, and sits below Root. The context is therefore the
  // product on its path and not its last element.
  ASSERT_EQ(Scene().SetUIActivePath("Root/Part1"), S_OK);
  Select({At("Flatness.1")});
  EXPECT_EQ(KRVStandInScene::NameOf(Access::Context()), "Root");

  // Without an occurrence, the first one below the children of an immersive tree node.
  KRVStandInObject* node =
      Scene().AddObject("", "Tree", "KRVImmTree", {"KRVIImmUITreeNode", "KRVINavigateObject"});
  Scene().AddObject("Tree", "Branch", "KRVImmBranch", {"KRVINavigateObject"});
  // The product lies one level below Branch, not directly under Tree. Finding it shows that the
  // search goes down from the children of the node and does not stop at them.
  Scene().AddProduct("Tree/Branch", "Occurrence");
  ASSERT_TRUE(node);
  ASSERT_EQ(Scene().SetUIActivePath("Tree"), S_OK);
  Select({At("Flatness.1")});
  EXPECT_EQ(KRVStandInScene::NameOf(Access::Context()), "Occurrence");
  // With no working object the context must become null. Keeping "Occurrence" from the previous
  // selection would show that the context is not worked out again for each one.
  ASSERT_EQ(Scene().SetUIActivePath(""), S_OK);
  Select({At("Flatness.1")});
  EXPECT_EQ(Access::Context(), nullptr);
}

TEST_F(KRVTPSCommandCSOTest, TheDumpStartsItsCommandOnceAndNotifiesEverySelection) {
  for (const char* name : {"TPSDumpHighlight", "ADL_ODT_OUT", "OUTFILE"})
    KRVEnvironment::Set(name, "1");
  // The session and the header are held in locals for the whole body, so that they exist whenever
  // a selection is processed.
  KRVFrmCommandSession session;
  auto header =
      KRVCommandHeader_var::Adopt(new KRVCommandHeader("tpshso", "KRVDump", "KRVDumpCmd"));
  KRVJournal::Clear();
  Select({At("Flatness.1")});
  Select({At("Flatness.1")});
  // Two selections, one start: the controller remembers that the command was started, while the
  // notification below is sent for each selection.
  EXPECT_EQ(Journal({"CommandUnknown"}), Strings{"CommandUnknown KRVDumpCmd"}) << "started once";
  EXPECT_EQ(Journal({"DeleteOnTransactionEnd"}),
            (Strings{"DeleteOnTransactionEnd KRVTPSCSONotification",
                     "DeleteOnTransactionEnd KRVTPSCSONotification"}));
  // Called here and not left to TearDown: the session and the header are locals and are destroyed
  // when this body ends, before TearDown runs, so the controller has to go while they still exist.
  KRVTPSCommandCSO::RemoveCommandCSO();
}

TEST_F(KRVTPSCommandCSOTest, AnIdentifierListIsDeletedOnlyWhenMadeHere) {
  KRVRepPath complete, holed;
  complete.AddChildElement(KRVVar<KRVRep>::Adopt(new KRVRep("A", 7)).get());
  holed.AddChildElement(KRVVar<KRVRep>::Adopt(new KRVRep("A", 7)).get());
  // The null element in second place is what makes the list fail after the identifier 7 of the
  // first element could already be read.
  holed.AddChildElement(nullptr);

  KRVRawCollint* made = nullptr;
  ASSERT_EQ(Access::GenerateIdList(complete, &made), S_OK);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Items(), std::vector<int>{7});
  // On success the caller owns the new list and deletes it. On failure the controller deletes the
  // list it made and leaves the pointer null, as the next call checks.
  delete made;
  made = nullptr;
  EXPECT_EQ(Access::GenerateIdList(holed, &made), E_FAIL);
  EXPECT_EQ(made, nullptr);

  // This list lives on the stack, so a failing call that deleted it would be fatal. It must also
  // leave `mine` pointing to it.
  KRVRawCollint given;
  KRVRawCollint* mine = &given;
  EXPECT_EQ(Access::GenerateIdList(holed, &mine), E_FAIL);
  EXPECT_EQ(mine, &given) << "the caller's list stays the caller's";
  EXPECT_EQ(Access::GenerateIdList(holed, nullptr), E_FAIL);
}

TEST_F(KRVTPSCommandCSOTest, ASupportFeatureThatLoopsBackEnds) {
  // Plane.1, the geometry of TTRS.1, rests on Plane.2, whose first TTRS is TTRS.1 again.
  KRVStandInObject* plane1 = In("Plane.1");
  // The chain runs from TTRS.1 to Plane.1, to Plane.2 and back to TTRS.1, which has been expanded
  // already, so it stops with three entries. Plane.2 is not listed: it has neither a proxy nor a
  // highlight of its own.
  plane1->AddFacet("KRVIRGE");
  plane1->SetRelated(KRVStandInRole::SupportFeature, In("Plane.2"));
  In("Plane.2")->SetRelated(KRVStandInRole::TTRS, Object(At("Flatness.1/TTRS.1")));
  Select({At("Flatness.1")});
  EXPECT_EQ(Highlighted(), (Strings{At("Flatness.1"), At("Flatness.1/TTRS.1"), At("Plane.1")}));

  // A longer loop: Plane.2's first TTRS is TTRS.S, on Plane.1 again. TTRS.S is expanded once.
  In("Plane.2")->SetRelated(KRVStandInRole::TTRS, LooseTTRS("Flatness.1", "TTRS.S", "Plane.1"));
  // Now TTRS.1 leads to Plane.1, Plane.2 and TTRS.S, which lists Plane.1 again and returns to
  // Plane.2 and TTRS.S. The second visit to TTRS.S ends it. Planes are not remembered, just the
  // TTRS, and so Plane.1 appears twice.
  Select({At("Flatness.1")});
  EXPECT_EQ(Highlighted(),
            (Strings{At("Flatness.1"), At("Flatness.1/TTRS.1"), At("Plane.1"), At("Plane.1")}));
}

TEST_F(KRVTPSCommandCSOTest, ALightTTRSHighlightsTheCellsItNamesInTheTessellatedDocument) {
  KRVStandInScene& s = Scene();
  KRVStandInObject* set = s.AddLightSet("Root/Part1", "Light.1");
  KRVStandInObject* flatness = s.AddAnnotation("Root/Part1/Light.1", "Flatness.L");
  KRVStandInObject* ttrs = s.AddObject("Root/Part1/Light.1/Flatness.L", "LTTRS", "KRVTPSLightTTRS",
                                       {"KRVITTRS", "KRVIMBXTTRS", "KRVIBuildPath"});
  // AddObject places the TTRS below the annotation in the tree, and this enters it in the
  // annotation's TTRS list, the relation the dispatch follows.
  flatness->Append(KRVStandInRole::TTRS, ttrs);
  // Two geometric elements by their cells, and one without any.
  ttrs->SetText("CellIdentifiers", "5,7;9;");
  // The reference product's tessellated document, drawn with the cells 5, 7 (a leaf) and 9.
  KRVStandInObject* product = Object("Root");
  product->AddFacet("KRVIPLMNavProvider");
  // The document is found in steps: from the light set to its reference product, from there to the
  // tessellated document, and on to the representation that holds the cells. The later part of the
  // test cuts the second step.
  set->SetRelated(KRVStandInRole::ReferenceProduct, product);
  KRVStandInObject* document =
      s.AddObject("", "Part1.cgr", "KRVCGRDocument", {"KRVICGRDocument", "KRVI3DGeoVisu"});
  KRVStandInObject* rep = s.AddObject("", "Part1.rep", "KRVRepresentation");
  document->SetRelated("Representation", rep);
  product->SetRelated("TessellatedDocument", document);
  for (int id : {5, 7, 9}) {
    KRVStandInObject* cell = s.AddObject("", "Cell." + std::to_string(id), "KRVCell");
    cell->SetValue("CellId", id);
    rep->Append("Cells", cell);
  }
  // Marks the cell that ends the first group as a leaf. Cell.9 gets no such mark, which makes the
  // two groups take different ways when their paths are built.
  Object("Cell.7")->SetValue("Leaf", 1);

  const Strings expected{"Root/Part1/Light.1/Flatness.L", "Root/Part1/Light.1/Flatness.L/LTTRS",
                         "Root/Part1/Cell.5/Cell.7", "Root/Part1/Cell.9"};
  // A path is first asked for with the last identifier as its leaf. For "5,7" that is 7, a leaf,
  // and it succeeds. For "9" the request "9;9" fails because 9 is no leaf, and "9;-" asks for the
  // cells alone. ReadStream is in the filter to show that the stream is not read while the product
  // supplies a document.
  KRVJournal::Clear();
  Select({"Root/Part1/Light.1/Flatness.L"});
  EXPECT_EQ(Highlighted(), expected);
  // A leaf that is no leaf of the representation: the cell path alone.
  EXPECT_EQ(
      Journal({"GetTessellatedDocument", "CreatePathElementFromIDs", "ReadStream"}),
      (Strings{"GetTessellatedDocument PLMNavSwitch Root,1",
               "CreatePathElementFromIDs Part1.rep 5,7;7", "CreatePathElementFromIDs Part1.rep 9;9",
               "CreatePathElementFromIDs Part1.rep 9;-"}));

  // Without a tessellated document, the one stored in the set's stream.
  product->SetRelated("TessellatedDocument", nullptr);
  KRVStandInObject* stream = s.AddObject("", "Light.1.stream", "KRVStream");
  stream->SetRelated("StreamContent", document);
  // The stream delivers the very same document, so the expected highlights do not change. The
  // journal alone shows that another source was used.
  set->SetRelated("Stream", stream);
  KRVJournal::Clear();
  Select({"Root/Part1/Light.1/Flatness.L"});
  EXPECT_EQ(Highlighted(), expected);
  EXPECT_EQ(Journal({"GetSetStream", "ReadStream"}),
            (Strings{"GetSetStream MBX 62 Light.1", "ReadStream StreamServices Light.1.stream"}));

  // A TTRS that is not light looks for no document.
  KRVJournal::Clear();
  Select({At("Flatness.1")});
  EXPECT_TRUE(Journal({"GetTessellatedDocument", "GetSetStream"}).empty());
}

// --- The viewer hook

TEST_F(KRVTPSCommandCSOTest, TheViewerHookMovesToTheNewCurrentViewerAndGoesWithTheController) {
  auto viewer2 = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.2"));
  auto window2 = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.2", viewer2.get(), nullptr));
  // Adding a window does not make it current: the hook placed below still goes to the first
  // window's viewer.
  _pLayout->AddWindow(window2);
  const char* destroyed = KRVVizViewer::VIEWER_DESTROYED;

  Access::HookViewer();
  EXPECT_EQ(_pViewer->GetPublisher().CountOf(destroyed), 1);
  EXPECT_EQ(viewer2->GetPublisher().CountOf(destroyed), 0);

  // The first window's viewer goes while the second window is current.
  _pLayout->SetCurrentWindow(window2);
  _pWindow->GetFrameViewer()->Destroy();
  EXPECT_EQ(_pViewer->GetPublisher().CountOf(destroyed), 0);
  EXPECT_EQ(viewer2->GetPublisher().CountOf(destroyed), 1);

  KRVTPSCommandCSO::RemoveCommandCSO();
  EXPECT_EQ(viewer2->GetPublisher().CountOf(destroyed), 0) << "unhooked with the controller";
  // Destroying the viewer after the controller is gone checks that nothing is left that would
  // still be called. Remaining trouble would show in the diagnostics.
  window2->GetFrameViewer()->Destroy();
  EXPECT_EQ(Diagnostics(), 0u);
}

// --- What selected objects other than annotations add, after the object itself.

const FacetCase kCheckCases[] = {
    {._Name = "ATTRSHighlightsItsAnnotationsItsConstructedRGEAndItsGeometry",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* ttrs = t.Object("Root/Part1/Set.1/Flatness.1/TTRS.1");
           ttrs->AddFacet("KRVIMBXTTRS");
           // TTRS.1 is expected twice: once as the selection and once more beside its annotation
           // Flatness.1. The constructed Plane.2 comes before the TTRS's own Plane.1, the reverse
           // of the order when an annotation is selected.
           ttrs->Append(KRVStandInRole::ConstructedRGE, t.In("Plane.2"));
           return std::string("Flatness.1/TTRS.1");
         },
     ._Highlighted = {"Flatness.1/TTRS.1", "Flatness.1", "Flatness.1/TTRS.1", "Plane.2",
                      "Plane.1"}},
    {._Name = "AConstructedGeometryHighlightsItsTTRSAndWhatIsLinkedToIt",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           // A light annotation of the path, and a TTRS representing the plane's for
           // constructed geometry.
           t.In("Plane.1")->Append(KRVStandInRole::LinkedLight, t.Note("Light.A"));
           t.Object("Root/Part1/Set.1/Flatness.1/TTRS.1")
               ->Append("RepresentingTTRS.12", t.LooseTTRS("Flatness.1", "TTRS.R", "Plane.3"));
           return std::string("Plane.1");
         },
     // The linked light annotation; the plane's TTRS with its annotation; the representing
     // TTRS with its annotation; the annotations the TTRS services link to the plane.
     ._Highlighted = {"Plane.1", "Light.A", "Flatness.1", "Flatness.1/TTRS.1", "Plane.1",
                      "Flatness.1", "Flatness.1/TTRS.1", "Plane.3", "Flatness.1",
                      "Flatness.1/TTRS.1"}},
    {._Name = "AThreadHighlightsItsFirstTTRSWhenItRepresentsIt",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* plane = t.In("Plane.1");
           plane->AddFacet("KRVITPSThread");
           // The represented TTRS is also the first one of the plane, which adds TTRS.1 and
           // Plane.1 at the end of the list. The next case names a different TTRS, and its
           // expectation is the same but for these last two entries.
           plane->Append(KRVStandInRole::RepresentedTTRS,
                         t.Object("Root/Part1/Set.1/Flatness.1/TTRS.1"));
           return std::string("Plane.1");
         },
     ._Highlighted = {"Plane.1", "Flatness.1", "Flatness.1/TTRS.1", "Plane.1", "Flatness.1",
                      "Flatness.1/TTRS.1", "Flatness.1/TTRS.1", "Plane.1"}},
    {._Name = "AThreadRepresentingAnotherTTRSAddsNoTTRS",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* plane = t.In("Plane.1");
           plane->AddFacet("KRVITPSThread");
           plane->Append(KRVStandInRole::RepresentedTTRS,
                         t.LooseTTRS("Flatness.1", "TTRS.X", "Plane.2"));
           return std::string("Plane.1");
         },
     ._Highlighted = {"Plane.1", "Flatness.1", "Flatness.1/TTRS.1", "Plane.1", "Flatness.1",
                      "Flatness.1/TTRS.1"}},
    {._Name = "ASubNodeHighlightsItsComponentsOnly",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* node = t.Scene().AddObject("Root/Part1/Set.1", "Node.1",
                                                        "KRVTPSSubNode", {"KRVITPSSubNode"});
           node->Append(KRVStandInRole::SubNodeComponents, t.In("Plane.2"));
           // A TTRS is no component of the annotation model.
           node->Append(KRVStandInRole::SubNodeComponents,
                        t.Object("Root/Part1/Set.1/Flatness.1/TTRS.1"));
           return std::string("Node.1");
         },
     ._Highlighted = {"Node.1", "Plane.2"}},
    {._Name = "ObjectsAssociatedWithTheSelectionAreHighlighted",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           t.Scene()
               .AddObject("Root/Part1/Set.1", "Thing", "KRVThing")
               ->Append(KRVStandInRole::Associations, t.In("Plane.3"));
           return std::string("Thing");
         },
     ._Highlighted = {"Thing", "Plane.3"}},
    {._Name = "TheTTRSAnObjectRepresentsLeadToWhatTheyRepresent",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* a = t.LooseTTRS("Flatness.1", "TTRS.A", "Plane.2");
           // Thing represents TTRS.A, which in turn represents TTRS.B on Plane.3. Plane.2, the
           // geometry of TTRS.A, is not expected: the first TTRS is a step on the way and its own
           // plane is not added.
           a->SetRelated(KRVStandInRole::RepresentedTTRS,
                         t.LooseTTRS("Flatness.1", "TTRS.B", "Plane.3"));
           t.Scene()
               .AddObject("Root/Part1/Set.1", "Thing", "KRVThing")
               ->Append(KRVStandInRole::RepresentedTTRS, a);
           return std::string("Thing");
         },
     ._Highlighted = {"Thing", "Plane.3"}},
    {._Name = "LightAnnotationsAndTTRSLinkedToTheSelectionAreHighlighted",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* a = t.LooseTTRS("Flatness.1", "TTRS.A", "Plane.2");
           a->SetRelated(KRVStandInRole::RepresentedTTRS,
                         t.LooseTTRS("Flatness.1", "TTRS.B", "Plane.3"));
           KRVStandInObject* thing = t.Scene().AddObject("Root/Part1/Set.1", "Thing", "KRVThing");
           thing->Append(KRVStandInRole::LinkedLight, t.Note("Light.A"));
           // Light annotations and light TTRS are separate relations. The annotation is
           // highlighted itself, while the TTRS adds what it represents, Plane.3, and neither
           // itself nor its Plane.2.
           thing->Append(KRVStandInRole::LinkedLightTTRS, a);
           return std::string("Thing");
         },
     ._Highlighted = {"Thing", "Light.A", "Plane.3"}},
    {._Name = "AnImportTheGeometryIsSelectedInBringsItsObjects",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInScene& s = t.Scene();
           KRVStandInObject* root =
               s.AddObject("", "Spec", "KRVSpecRoot", {"KRVISpecObject", "KRVIDescendants"});
           KRVStandInObject* other = s.AddObject("", "Import.1", "KRVImport", {"KRVISpecObject"});
           KRVStandInObject* import = s.AddObject("", "Import.2", "KRVImport", {"KRVISpecObject"});
           root->Append(KRVStandInRole::Descendants, other);
           // The null descendant must be passed over without ending the search, as the import that
           // matters comes after it. Import.1 also brings an object, Plane.2, but Thing is not
           // selected in that import, so the plane stays out.
           root->Append(KRVStandInRole::Descendants, nullptr);
           root->Append(KRVStandInRole::Descendants, import);
           import->Append(KRVStandInRole::ImportObjects, t.In("Plane.3"));
           other->Append(KRVStandInRole::ImportObjects, t.In("Plane.2"));
           KRVStandInTPSViewAxis::SetRootSpecObject(root);
           KRVStandInObject* thing = s.AddObject("Root/Part1/Set.1", "Thing", "KRVThing");
           thing->Append(KRVStandInRole::Imports, import);
           thing->SetRelated(KRVStandInRole::Proxy, t.Note("Proxy.1"));
           s.SetUIActivePath("Root/Part1");
           return std::string("Thing");
         },
     // The proxy for the import, what it brings, the proxy again at the end.
     ._Highlighted = {"Thing", "Proxy.1", "Plane.3", "Proxy.1"}},
};

// The same test over what other objects lead to.
INSTANTIATE_TEST_SUITE_P(Checks, KRVTPSCommandCSOFacetTest, ::testing::ValuesIn(kCheckCases),
                         [](const ::testing::TestParamInfo<FacetCase>& info) {
                           return std::string(info.param._Name);
                         });

// --- The light annotations linked to the selection, within the limit

struct LinkedSearchCase {
  const char* _Name;
  KRVStandInLinkedLightServices::Search _Search = KRVStandInLinkedLightServices::Search::Answer;
  const char* _Limit = nullptr;  // the limit variable, null for unset
  bool _Linked = false;          // the linked annotations are highlighted
  int _Dialogs = 0;
};

void PrintTo(const LinkedSearchCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSCommandCSOLinkedSearchTest : public KRVTPSCommandCSOTest,
                                         public ::testing::WithParamInterface<LinkedSearchCase> {};

// A warning belongs to the exceeded limit alone. A failed or incomplete search drops the linked
// annotations with no dialog, and leaves the selection highlighted as it is.
const LinkedSearchCase kLinkedSearchCases[] = {
    {._Name = "WithinTheLimit", ._Limit = "3", ._Linked = true},
    // Two selected objects are within a limit of two, the three annotations linked to them are
    // not: none of them is highlighted, and the user is warned.
    {._Name = "LimitExceeded", ._Limit = "2", ._Linked = false, ._Dialogs = 1},
    {._Name = "SearchFails", ._Search = KRVStandInLinkedLightServices::Search::Fail},
    {._Name = "AnswersNotOnePerPath",
     ._Search = KRVStandInLinkedLightServices::Search::OneListShort},
};

TEST_P(KRVTPSCommandCSOLinkedSearchTest, HighlightsNoLinkedAnnotationUnlessTheAnswerIsWhole) {
  const LinkedSearchCase& c = GetParam();
  KRVStandInLinkedLightServices::SetSearch(c._Search);
  if (c._Limit) KRVEnvironment::Set("ANNOTATIONS_CROSS_HIGHLIGHT_SEL_LIMIT", c._Limit);
  KRVStandInObject* a = Scene().AddObject("Root/Part1/Set.1", "Thing.A", "KRVThing");
  KRVStandInObject* b = Scene().AddObject("Root/Part1/Set.1", "Thing.B", "KRVThing");
  a->Append(KRVStandInRole::LinkedLight, Note("Light.A"));
  b->Append(KRVStandInRole::LinkedLight, Note("Light.B"));
  b->Append(KRVStandInRole::LinkedLightTTRS, LooseTTRS("Flatness.1", "TTRS.B", "Plane.2"));
  // TTRS.B leads to TTRS.C and so to Plane.3; its own Plane.2 is not expected. The linked TTRS
  // does not count towards the limit: with the three annotations it would make four, yet a limit
  // of 3 is accepted.
  Object(At("Flatness.1/TTRS.B"))
      ->SetRelated(KRVStandInRole::RepresentedTTRS, LooseTTRS("Flatness.1", "TTRS.C", "Plane.3"));
  a->Append(KRVStandInRole::LinkedLight, Note("Light.C"));
  Select({At("Thing.A"), At("Thing.B")});

  // Path by path in the order dispatched, Thing.B first: its annotations, then what its TTRS
  // represent.
  Strings expected{At("Thing.A"), At("Thing.B")};
  if (c._Linked)
    for (const char* name : {"Light.B", "Plane.3", "Light.A", "Light.C"})
      expected.push_back(At(name));
  EXPECT_EQ(Highlighted(), expected);
  EXPECT_EQ(LimitDialogs(), c._Dialogs);
  // Both selected paths are handed over in one search. One search per path would leave two
  // entries, and the limit could not be applied to the total.
  EXPECT_EQ(Journal({"SearchLinkedWithinLimit"}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(LinkedSearch, KRVTPSCommandCSOLinkedSearchTest,
                         ::testing::ValuesIn(kLinkedSearchCases),
                         [](const ::testing::TestParamInfo<LinkedSearchCase>& info) {
                           return std::string(info.param._Name);
                         });

// --- Selected views and captures: the view highlighted, the window sectioned, its axis shown

struct ViewCase {
  const char* _Name;
  // Builds the views and captures; answers the paths to select, relative to the set.
  std::function<NameList(KRVTPSCommandCSOTest&)> _Build;
  // The empty defaults are expectations as well: a case that does not name a sectioned object or
  // an axis requires that there is none.
  NameList _Highlighted = {};  // relative to the set
  NameList _Sectioned = {};    // the objects whose clipping factory made the window's clipping
  NameList _Axes = {};         // the views whose axis the viewer shows
};

void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSCommandCSOViewTest : public KRVTPSCommandCSOTest,
                                 public ::testing::WithParamInterface<ViewCase> {};

const ViewCase kViewCases[] = {
    {._Name = "AViewSectionsTheWindowAndShowsItsAxis",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           t.SectioningView("View.1");
           return NameList{"View.1"};
         },
     ._Highlighted = {"View.1"},
     ._Sectioned = {"View.1"},
     ._Axes = {"View.1"}},
    {._Name = "OfTwoViewsTheLastSelectedSectionsAndShowsItsAxis",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           t.SectioningView("View.1");
           // Elements are processed from the last selected, so View.2 comes first and takes the
           // section and the axis. View.1 is highlighted just because it is selected.
           t.SectioningView("View.2");
           return NameList{"View.1", "View.2"};
         },
     ._Highlighted = {"View.1", "View.2"},
     ._Sectioned = {"View.2"},
     ._Axes = {"View.2"}},
    {._Name = "ACaptureHighlightsItsViewSectionsByItsActiveViewAndShowsTheAxis",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* view = t.SectioningView("View.1");
           KRVStandInObject* capture = t.Scene().AddCapture("Root/Part1/Set.1", "Capture.1");
           capture->SetRelated(KRVStandInRole::AssociatedView, view);
           capture->SetRelated(KRVStandInRole::ActiveView, view);
           return NameList{"Capture.1"};
         },
     ._Highlighted = {"Capture.1", "View.1"},
     ._Sectioned = {"View.1"},
     ._Axes = {"View.1"}},
    {._Name = "ACaptureWithoutViewEndsItsElement",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* capture = t.Scene().AddCapture("Root/Part1/Set.1", "Capture.1");
           // What the checks after the capture check would add.
           capture->Append(KRVStandInRole::Associations, t.In("Plane.3"));
           return NameList{"Capture.1"};
         },
     ._Highlighted = {"Capture.1"}},
    {._Name = "AViewAndACaptureOfTheSameDispatchSectionOnce",
     ._Build =
         [](KRVTPSCommandCSOTest& t) {
           KRVStandInObject* view = t.SectioningView("View.1");
           t.SectioningView("View.2");
           KRVStandInObject* capture = t.Scene().AddCapture("Root/Part1/Set.1", "Capture.1");
           capture->SetRelated(KRVStandInRole::AssociatedView, view);
           capture->SetRelated(KRVStandInRole::ActiveView, view);
           return NameList{"Capture.1", "View.2"};
         },
     // The view, processed first, sets the section; the capture's view is not added then.
     ._Highlighted = {"Capture.1", "View.2"},
     ._Sectioned = {"View.2"},
     ._Axes = {"View.2"}},
};

TEST_P(KRVTPSCommandCSOViewTest, SectionsAndShowsTheAxisOfTheViewFound) {
  const ViewCase& c = GetParam();
  Strings selected;
  for (const std::string& name : c._Build(*this)) selected.push_back(At(name));
  // Cleared after the views are built and before the selection, so that the clippings counted come
  // from this selection.
  KRVJournal::Clear();
  Select(selected);
  Strings highlighted;
  for (const std::string& name : c._Highlighted) highlighted.push_back(At(name));
  EXPECT_EQ(Highlighted(), highlighted);
  EXPECT_EQ(Sectioned(), c._Sectioned);
  // Compares two yes-or-no answers: the window must carry a clipping exactly when the case names a
  // sectioned object. The journal alone would not show whether the clipping was also applied to
  // the window.
  EXPECT_EQ(_pWindow->GetAppliedClipping() != nullptr, !c._Sectioned.empty());
  EXPECT_EQ(Axes(_pViewer.get()), c._Axes);
  EXPECT_EQ(Diagnostics(), 0u);

  // The next selection takes the section and the axis off again.
  Select({});
  EXPECT_EQ(_pWindow->GetAppliedClipping(), nullptr);
  EXPECT_TRUE(_pViewer->GetReps().empty());
}

INSTANTIATE_TEST_SUITE_P(Views, KRVTPSCommandCSOViewTest, ::testing::ValuesIn(kViewCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                           return std::string(info.param._Name);
                         });

TEST_F(KRVTPSCommandCSOTest, TheAxisGoesFromTheViewerItWasAddedToAndWithTheController) {
  SectioningView("View.1");
  auto viewer2 = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.2"));
  auto window2 = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.2", viewer2.get(), nullptr));
  _pLayout->AddWindow(window2);

  Select({At("View.1")});
  EXPECT_EQ(Axes(_pViewer.get()), Strings{"View.1"});
  // Another window becomes current: the next selection still takes the axis out of the first.
  _pLayout->SetCurrentWindow(window2);
  Select({});
  EXPECT_TRUE(_pViewer->GetReps().empty());
  EXPECT_TRUE(viewer2->GetReps().empty());

  Select({At("View.1")});
  EXPECT_EQ(Axes(viewer2.get()), Strings{"View.1"});
  KRVTPSCommandCSO::RemoveCommandCSO();
  EXPECT_TRUE(viewer2->GetReps().empty()) << "gone with the controller";
  // The journal is not cleared in this test, so it covers all of it: one representation destroyed
  // by the empty selection and one by removing the controller.
  EXPECT_EQ(Journal({"DestroyRep"}).size(), 2u);
}

TEST_F(KRVTPSCommandCSOTest, AnAxisStillShownKeepsNoModelObjectAlive) {
  // A weak reference, so that the test itself does not keep the view alive. Lock answers null once
  // the last strong reference is gone.
  KRVWeakVar<KRVBaseUnknown> view(SectioningView("View.1"));
  Select({At("View.1")});
  ASSERT_EQ(Axes(_pViewer.get()), Strings{"View.1"});
  // The model goes while the controller still shows the axis, as when a session ends.
  Scene().Editor()->GetCSO()->Empty();
  // The selection and the highlight set hold paths through the view and would keep it alive, so
  // both are emptied before the scene is dropped. What could still hold the view after that is the
  // shown axis.
  Scene().Editor()->GetHSO()->Empty();
  _pScene.reset();
  EXPECT_FALSE(view.Lock());
  EXPECT_TRUE(Axes(_pViewer.get()).empty());
  // Removal has to work although the view of the axis is gone. It must still take the leftover
  // representation out of the viewer.
  KRVTPSCommandCSO::RemoveCommandCSO();
  EXPECT_TRUE(_pViewer->GetReps().empty());
}

// --- View activation: the part's active view sections the window

struct ActivationCase {
  const char* _Name;
  bool _Header = true;       // the host has the header that enables it
  // Zero and absent lead to the same result, the sectioning is removed, but they are tested apart
  // because -1 leaves the setting unwritten.
  int _Switch = 1;           // "CheckActiveViewSectioning_PrtWks"; -1 for absent
  bool _In2D = false;        // a 2D layout window is current
  NameList _Selected = {};   // relative to the set, set without processing the selection
  NameList _Sectioned = {};  // as ViewCase
  int _Removals = 0;         // the window's filter and clipping taken off
};

void PrintTo(const ActivationCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSCommandCSOActivationTest : public KRVTPSCommandCSOTest,
                                       public ::testing::WithParamInterface<ActivationCase> {
 protected:
  // The part holds a light set with an active view, then Set.1 whose active view is View.1.
  void SetUp() override {
    // The scene, the window and Set.1 come from the base fixture, so it has to run before anything
    // is added here.
    KRVTPSCommandCSOTest::SetUp();
    KRVStandInScene& s = Scene();
    KRVStandInObject* light = s.AddLightSet("Root/Part1", "Light.1");
    KRVStandInObject* lightView = s.AddView("Root/Part1/Light.1", "View.L");
    // This view could be sectioned just as well as View.1. When View.1 is chosen, that is because
    // the light set is passed over and not because its view lacks something.
    lightView->AddFacet("KRVIDriClippingFactory");
    light->SetRelated(KRVStandInRole::ActiveView, lightView);
    KRVStandInObject* part = Object("Root/Part1");
    // Set.1 was added before the light set. Taking it out and appending it again puts it behind,
    // so "first standard set" is not simply the first in the list.
    part->Unlink(KRVStandInRole::Sets, Object("Root/Part1/Set.1"));
    part->Append(KRVStandInRole::Sets, Object("Root/Part1/Set.1"));
    Object("Root/Part1/Set.1")->SetRelated(KRVStandInRole::ActiveView, SectioningView("View.1"));
    SectioningView("View.2");
    s.AddCapture("Root/Part1/Set.1", "Capture.1");
    ASSERT_EQ(s.SetUIActivePath("Root/Part1"), S_OK);
  }
};

// Without the header the call does nothing at all, neither sectioning nor removing, while a switch
// that is off or absent removes once. A selected view blocks activation even when it is not the
// first element, as the case with Plane.1 ahead of View.2 shows. A 2D window is left alone in both
// directions.
const ActivationCase kActivationCases[] = {
    {._Name = "TheActiveViewOfTheFirstStandardSet", ._Sectioned = {"View.1"}},
    {._Name = "NothingWithoutTheHeader", ._Header = false},
    {._Name = "SwitchedOffRemovesTheSectioning", ._Switch = 0, ._Removals = 1},
    {._Name = "SwitchAbsentRemovesTheSectioning", ._Switch = -1, ._Removals = 1},
    {._Name = "ASelectedViewIsLeftToTheSelectionProcessing", ._Selected = {"Plane.1", "View.2"}},
    {._Name = "ACaptureWithoutViewYieldsNoViewPath",
     ._Selected = {"Capture.1"},
     ._Sectioned = {"View.1"}},
    {._Name = "NothingIsAppliedInA2DWindow", ._In2D = true},
    {._Name = "NothingIsRemovedInA2DWindow", ._Switch = 0, ._In2D = true},
};

TEST_P(KRVTPSCommandCSOActivationTest, SectionsByTheActiveViewWhenSwitchedOn) {
  const ActivationCase& c = GetParam();
  KRVFrmCommandSession session;
  // Declared outside the condition so that the header lives until the end of the test and not just
  // to the end of the block that makes it.
  KRVCommandHeader_var header;
  if (c._Header)
    header = KRVCommandHeader_var::Adopt(
        new KRVCommandHeader("KRVDfcActiveViewSectioningHdr", "KRVDfcBase", "KRVSectioningCmd"));
  KRVSettingRepository* repository = KRVSettingRepository::GetRepository("KRVDfuCheckHeaderWkb");
  if (c._Switch >= 0) repository->WriteSetting("CheckActiveViewSectioning_PrtWks", c._Switch);
  KRVFrmWindow_var sheet;
  if (c._In2D) {
    sheet = KRVFrmWindow_var::Adopt(new KRV2DLWindow("Sheet.1", _pViewer.get(), nullptr));
    _pLayout->AddWindow(sheet);
    _pLayout->SetCurrentWindow(sheet);
  }
  std::vector<KRVBaseUnknown_var> selected;
  for (const std::string& name : c._Selected)
    selected.emplace_back(Scene().MakePath(At(name)).get());
  Scene().Editor()->GetCSO()->SetElements(selected);
  // The counters and the journal are cleared last, so that what is checked below comes from
  // ViewActivated and not from the preparation.
  KRVDbrFilterAndClippingController::Reset();
  KRVJournal::Clear();

  EXPECT_EQ(KRVTPSCommandCSO::ViewActivated(), S_OK);
  EXPECT_EQ(Sectioned(), c._Sectioned);
  EXPECT_EQ(KRVDbrFilterAndClippingController::RemovalsOf(c._In2D ? "Sheet.1" : "Window.1"),
            c._Removals);
  EXPECT_TRUE(Axes(_pViewer.get()).empty()) << "activation shows no axis";
  EXPECT_EQ(Diagnostics(), 0u);
  if (c._In2D) {
    EXPECT_EQ(sheet->GetAppliedClipping(), nullptr);
    // The sheet belongs to this test, so the fixture's window is made current again before
    // tear-down.
    _pLayout->SetCurrentWindow(_pWindow);
  }
}

INSTANTIATE_TEST_SUITE_P(Activation, KRVTPSCommandCSOActivationTest,
                         ::testing::ValuesIn(kActivationCases),
                         [](const ::testing::TestParamInfo<ActivationCase>& info) {
                           return std::string(info.param._Name);
                         });

TEST_F(KRVTPSCommandCSOTest, ASelectionWithoutViewSectionsByTheActiveViewAndTheSwitchFollows) {
  KRVFrmCommandSession session;
  auto header = KRVCommandHeader_var::Adopt(
      new KRVCommandHeader("KRVDfcActiveViewSectioningHdr", "KRVDfcBase", "KRVSectioningCmd"));
  Object("Root/Part1/Set.1")->SetRelated(KRVStandInRole::ActiveView, SectioningView("View.1"));
  ASSERT_EQ(Scene().SetUIActivePath("Root/Part1"), S_OK);
  KRVSettingRepository* repository = KRVSettingRepository::GetRepository("KRVDfuCheckHeaderWkb");
  repository->WriteSetting("CheckActiveViewSectioning_PrtWks", 1);

  KRVJournal::Clear();
  // Flatness.1 is no view, so the selection leaves the window without a section and the activation
  // that follows makes one from View.1. No axis goes with it, hence the viewer without
  // representations.
  Select({At("Flatness.1")});
  EXPECT_EQ(Sectioned(), Strings{"View.1"});
  EXPECT_NE(_pWindow->GetAppliedClipping(), nullptr);
  EXPECT_TRUE(_pViewer->GetReps().empty());

  // Switched off: the sectioning is taken off at once, and by every later selection.
  KRVDbrFilterAndClippingController::Reset();
  // The write acts through the controller's callback, so the clipping is gone and one removal
  // counted before anything is selected again. The selection below adds two more, which makes
  // three.
  repository->WriteSetting("CheckActiveViewSectioning_PrtWks", 0);
  EXPECT_EQ(_pWindow->GetAppliedClipping(), nullptr);
  EXPECT_EQ(KRVDbrFilterAndClippingController::RemovalsOf("Window.1"), 1);
  Select({At("Flatness.1")});
  EXPECT_EQ(KRVDbrFilterAndClippingController::RemovalsOf("Window.1"), 3)
      << "by the selection processing and by the activation it runs";
  EXPECT_EQ(Highlighted(), (Strings{At("Flatness.1"), At("Flatness.1/TTRS.1"), At("Plane.1")}));
}

// --- Light annotations

// The annotations the TTRS services link to a selected object in the context of the selection,
// found through the light services while they stand in, in light full mode and for a
// sub-element of a visualization model in standard mode.
struct LinkedObjectCase {
  const char* _Name;
  bool _LightFullMode;
  // The type given to the selected object. In standard mode it is the type that sends the search
  // to the light services, in light full mode an ordinary one does too.
  const char* _LateType;
  const char* _Services;  // the component the journal names
};

void PrintTo(const LinkedObjectCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVTPSCommandCSOLinkedObjectTest : public KRVTPSCommandCSOTest,
                                         public ::testing::WithParamInterface<LinkedObjectCase> {};

const LinkedObjectCase kLinkedObjectCases[] = {
    {"InLightFullMode", true, "KRVThing", "MBX 56"},
    {"ASubElementInStandardMode", false, "KRVModelForSubElement", "MBX 56"},
};

TEST_P(KRVTPSCommandCSOLinkedObjectTest, HighlightsTheAnnotationsLinkedInTheContext) {
  const LinkedObjectCase& c = GetParam();
  if (c._LightFullMode) KRVStandInMBXPLMServices::SetFlags(true, true);
  KRVStandInObject* thing = Scene().AddObject("Root/Part1/Set.1", "Thing", c._LateType);
  thing->Append(KRVStandInRole::TTRS, Object(At("Flatness.1/TTRS.1")));
  // What draws each element of the selected path.
  for (const char* path : {"Root", "Root/Part1", "Root/Part1/Set.1"})
    Object(path)->SetValue("RepId", 1);
  thing->SetValue("RepId", 7);
  // Makes Root the context of the selection, the middle part of the expected journal entry
  // "Thing;Root;1,1,1,7".
  ASSERT_EQ(Scene().SetUIActivePath("Root"), S_OK);
  KRVJournal::Clear();
  Select({At("Thing")});
  // Light paths are re-rooted on the selection above its visualization model: here the whole
  // selection, as it goes through none.
  EXPECT_EQ(Highlighted(), (Strings{At("Thing"), At("Thing/") + At("Flatness.1"),
                                    At("Thing/") + At("Flatness.1/TTRS.1")}));
  EXPECT_EQ(Journal({"GetLinkedAnnotations"}),
            Strings{std::string("GetLinkedAnnotations ") + c._Services + " Thing;Root;1,1,1,7"});
}

INSTANTIATE_TEST_SUITE_P(LinkedObject, KRVTPSCommandCSOLinkedObjectTest,
                         ::testing::ValuesIn(kLinkedObjectCases),
                         [](const ::testing::TestParamInfo<LinkedObjectCase>& info) {
                           return std::string(info.param._Name);
                         });

// A view selected alone in light mode is found again below the instance that represents its
// set and the instance's parents, and sectioned along that path.
TEST_F(KRVTPSCommandCSOTest, AViewSelectedAloneInLightModeIsFoundAlongItsFixedPath) {
  KRVStandInMBXPLMServices::SetFlags(true, true);
  KRVStandInScene& s = Scene();
  Object("Root")->AddFacet("KRVIImmObjectNavigate");
  KRVStandInObject* instance =
      s.AddObject("Root", "Inst.1", "ZephBSMInstance", {"KRVIImmObjectNavigate"});
  // The folder lies outside Root, so the tree offers no way from the instance down to the view.
  // The Owner relation set below is the single link between the two.
  s.AddObject("", "Folder", "KRVFolder");
  KRVStandInObject* set = s.AddSet("Folder", "Set.Z");
  ASSERT_TRUE(set);
  set->SetRelated(KRVStandInRole::Owner, instance);
  KRVStandInObject* view = s.AddView("Folder/Set.Z", "View.Z");
  view->AddFacet("KRVIDriClippingFactory");

  auto alone = KRVPathElement_var::Adopt(new KRVPathElement({KRVBaseUnknown_var(view)}));
  // Clears the journal on each call, so the answer covers that one selection. The same path object
  // is selected three times. It is expected as plain "View.Z" again after a call that found the
  // long path, so the controller must not extend the selected path itself.
  auto selectAlone = [&] {
    KRVJournal::Clear();
    Scene().Editor()->GetCSO()->SetElements({KRVBaseUnknown_var(alone.get())});
    KRVTPSCommandCSO::ProcessSelection();
    return Journal({"BuildViewAxis"});
  };
  // Its own path below the instance that represents its set, and the instance's parents.
  EXPECT_EQ(selectAlone(), Strings{"BuildViewAxis View.Z 0,1,1,1;Root/Inst.1/Folder/Set.Z/View.Z"});
  EXPECT_NE(_pWindow->GetAppliedClipping(), nullptr);
  EXPECT_EQ(Diagnostics(), 0u);

  // A representation that is no instance: reported, the path is left as it is.
  set->SetRelated(KRVStandInRole::Owner, Object("Root"));
  EXPECT_EQ(selectAlone(), Strings{"BuildViewAxis View.Z 0,1,1,1;View.Z"});
  EXPECT_EQ(Diagnostics(), 1u);
  // An instance that cannot be navigated: reported too, before the path is touched.
  set->SetRelated(KRVStandInRole::Owner, instance);
  instance->RemoveFacet("KRVIImmObjectNavigate");
  EXPECT_EQ(selectAlone(), Strings{"BuildViewAxis View.Z 0,1,1,1;View.Z"});
  EXPECT_EQ(Diagnostics(), 2u);
}

// The bubble bar of light annotations in balloon mode: shown for the last selected, with the
// others added to it; not for one that wants none, nor in refinement mode. The refinement mode
// is read once per process, so each case runs in a fresh one.
struct BubbleCase {
  const char* _Name;
  bool _Refinement;
  double _FirstWantsBubble;  // "BubbleWanted" of the last selected
  bool _Bar;
};

void PrintTo(const BubbleCase& c, std::ostream* os) {
  *os << c._Name;
}

// gtest runs suites whose names end in DeathTest before the others, which suits cases that start
// processes of their own. Keep the ending when renaming.
class KRVTPSCommandCSOBubbleDeathTest : public KRVTPSCommandCSOTest,
                                        public ::testing::WithParamInterface<BubbleCase> {};

const BubbleCase kBubbleCases[] = {
    {"TheLastSelectedCarriesTheBarTheOthersJoinIt", false, 1, true},
    {"NoBarForAnAnnotationThatWantsNone", false, 0, false},
    {"NoBarInRefinementMode", true, 1, false},
};

TEST_P(KRVTPSCommandCSOBubbleDeathTest, ShowsTheBarOfTheLastSelectedLightAnnotation) {
  const BubbleCase& c = GetParam();
  KRVInFreshProcess([&](KRVFreshProcessChecks& check) {
    // The variable is set in the cases without refinement, and before the first selection, because
    // the mode is read once and later changes would have no effect.
    if (!c._Refinement) KRVEnvironment::Set("KRV_NLU_LA", "1");
    KRVStandInMBXPLMServices::SetFlags(true, false);
    KRVStandInMBXPLMServices::SetBalloonsActivated(true);
    for (const char* name : {"Light.1", "Light.2"})
      Scene().AddLightObject("Root", name, "KRVTPSLightTPS");
    // Set on Light.2 alone, since the last selected decides about the bar. Light.1 joins it
    // without being given a value of its own.
    Object("Root/Light.2")->SetValue("BubbleWanted", c._FirstWantsBubble);
    Select({"Root/Light.1", "Root/Light.2"});
    KRVTPSBubbleBarManager* bar = Access::BubbleBar();
    // Results go through `check` because this body runs in a process of its own, where a failed
    // EXPECT would not reach the test that started it.
    check((bar != nullptr) == c._Bar, "a bar exactly when wanted");
    if (bar) {
      check(bar->GetBarView() != nullptr, "the bar is built");
      check(Names(bar->GetLightAnnotations()) == Strings{"Light.2", "Light.1"},
            "the last selected, then the others");
    }
    // The next selection hides and releases it.
    Select({});
    check(Access::BubbleBar() == nullptr, "released by the next selection");
    // Removed in here because the controller was created in the fresh process, where the fixture's
    // TearDown in the starting process cannot reach it.
    KRVTPSCommandCSO::RemoveCommandCSO();
  });
}

INSTANTIATE_TEST_SUITE_P(Bubbles, KRVTPSCommandCSOBubbleDeathTest,
                         ::testing::ValuesIn(kBubbleCases),
                         [](const ::testing::TestParamInfo<BubbleCase>& info) {
                           return std::string(info.param._Name);
                         });

}  // namespace
