/*
 * Drives the display services over a scene and checks what they do to sets, views, captures and
 * annotations. The fixture builds the scene and then empties the journal, so a test sees the calls
 * its own steps make, next to the show attributes and the diagnostics logged. Journal and log are
 * static and grow within a test, which is why steps clear them or expect running totals. One table
 * covers the state answers; a derived fixture adds a filter record that decides whether enabling
 * shows or hides an annotation, and a second table covers its tolerance bounds.
 */
#include <gtest/gtest.h>

#include <regex>

#include "KRVDfuAssert.h"
#include "KRVDfuFacetFilterData.h"
#include "KRVDfuFacetServices.h"
#include "KRVDisplaySceneTest.h"
#include "KRVSettingRepository.h"
#include "KRVStandInMBXServices.h"
#include "KRVStandInRoles.h"

namespace {

using Services = KRVDfuFacetServices;

// A part with an enabled and a disabled set; in the first, two annotations, a constructed
// geometry, a view holding both annotations and a capture holding an annotation, the view, a
// sub-capture and the geometry.
class KRVDfuFacetServicesDisplayTest : public KRVDisplaySceneTest {
 protected:
  // The elements are added before the view and the capture that name them. The journal is cleared
  // last, otherwise any calls journalled while building would stand in front of the ones a test
  // expects.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    s.AddSet("Root/Part1", "Set.2", false);
    s.AddTolerance(kSet1, "Flatness.1", 0.1);
    s.AddDimension(kSet1, "Dimension.1", -0.02, 0.02);
    s.AddGeometry(kSet1, "Point.1");
    s.AddView(kSet1, "View.1", {P("Flatness.1"), P("Dimension.1")});
    s.AddCapture(kSet1, "Capture.2");
    s.AddCapture(kSet1, "Capture.1", {P("Dimension.1"), P("View.1"), P("Capture.2"), P("Point.1")});
    KRVJournal::Clear();
  }
  static std::string P(const char* name) { return std::string(kSet1) + "/" + name; }
  // Gives the raw show attribute. The services write 0 to show an object and 1 to hide it.
  int Show(const char* name) { return Object(P(name))->ShowAttr(); }

  static constexpr const char* kSet1 = "Root/Part1/Set.1";
  static constexpr const char* kSet2 = "Root/Part1/Set.2";
};

TEST_F(KRVDfuFacetServicesDisplayTest, EnablingADisabledSetSwitchesItInOrder) {
  ASSERT_EQ(Services::EnableDisableDisplay(Var(kSet2), true, nullptr), S_OK);
  EXPECT_TRUE(Object(kSet2)->DisplayEnabled());
  EXPECT_TRUE(Object(kSet2)->VisuDisplayed());
  // The visualization is switched before the set's own flag, and refresh and update come last,
  // when both are in their new state.
  EXPECT_EQ(DisplayJournal(),
            (Strings{"SetVisuDisplay Set.2 true", "SetVisuRefresh Set.2 true",
                     "SetDisplayEnabled Set.2 true", "Refresh Set.2", "Update Set.2 true"}));
  EXPECT_EQ(Diagnostics(), 0u);

  KRVJournal::Clear();
  ASSERT_EQ(Services::EnableDisableDisplay(Var(kSet2), false, nullptr), S_OK);
  EXPECT_FALSE(Object(kSet2)->DisplayEnabled());
  // Only the display and enabled values follow the request; the refresh and update arguments are
  // true for switching off as well.
  EXPECT_EQ(DisplayJournal(),
            (Strings{"SetVisuDisplay Set.2 false", "SetVisuRefresh Set.2 true",
                     "SetDisplayEnabled Set.2 false", "Refresh Set.2", "Update Set.2 true"}));
}

TEST_F(KRVDfuFacetServicesDisplayTest, ASetAlreadyInTheRequestedStateOnlyGetsTheFinalUpdate) {
  ASSERT_EQ(Services::EnableDisableDisplay(Var(kSet1), true, nullptr), S_OK);
  EXPECT_EQ(DisplayJournal(), (Strings{"Update Set.1 true"}));

  // A set whose switch cannot be read counts as disabled, so enabling switches it.
  Object(kSet1)->SetFailing("GetDisplayEnabled");
  KRVJournal::Clear();
  // A failed read of a set's switch gives S_FALSE and a diagnostic, unlike an unreadable show
  // attribute of an annotation, which gives E_UNEXPECTED.
  EXPECT_EQ(Services::IsDisplayEnabled(Var(kSet1)), S_FALSE);
  EXPECT_EQ(Diagnostics(), 1u);
  ASSERT_EQ(Services::EnableDisableDisplay(Var(kSet1), true, nullptr), S_OK);
  // The set is in fact enabled. Because the failed read counts as disabled, the request looks like
  // a change and the switch is written again.
  EXPECT_EQ(Journal({"SetDisplayEnabled"}), (Strings{"SetDisplayEnabled Set.1 true"}));
}

TEST_F(KRVDfuFacetServicesDisplayTest, ACaptureIsShownBeforeItsElementsFromTheLastCollected) {
  // The capture and its elements are hidden first, since an object already in the requested state
  // gets no SetShow and would be absent from the journal.
  for (const char* name : {"Dimension.1", "View.1", "Capture.2", "Point.1", "Capture.1"})
    Object(P(name))->SetShowAttr(1);
  ASSERT_EQ(Services::EnableDisableDisplay(Var(P("Capture.1")), true, nullptr), S_OK);
  // Collected: annotations, views, sub-captures, geometries; then the capture itself.
  EXPECT_EQ(Journal({"SetShow", "Update"}),
            (Strings{"SetShow Capture.1 0;7,0,0,0", "SetShow Point.1 0;7,0,0,0",
                     "SetShow Capture.2 0;7,0,0,0", "SetShow View.1 0;7,0,0,0",
                     "SetShow Dimension.1 0;7,0,0,0", "Update Capture.1 true"}));
  EXPECT_EQ(Show("Flatness.1"), 0);
  EXPECT_EQ(Show("Dimension.1"), 0);
}

TEST_F(KRVDfuFacetServicesDisplayTest, HidingAViewHidesItAndItsElementsWithRefreshAndRedraw) {
  ASSERT_EQ(Services::EnableDisableDisplay(Var(P("View.1")), false, nullptr), S_OK);
  // View.1 holds Flatness.1 and Dimension.1 and is collected after them, so the walk from the end
  // gives View.1, Dimension.1, Flatness.1. Each changed object is refreshed and redrawn at once,
  // before the next one is touched; the update is sent once, for the view.
  EXPECT_EQ(DisplayJournal(),
            (Strings{"SetShow View.1 1;7,0,0,0", "Refresh View.1", "Redraw View.1",
                     "SetShow Dimension.1 1;7,0,0,0", "Refresh Dimension.1", "Redraw Dimension.1",
                     "SetShow Flatness.1 1;7,0,0,0", "Refresh Flatness.1", "Redraw Flatness.1",
                     "Update View.1 true"}));
  EXPECT_EQ(Show("View.1"), 1);
  EXPECT_EQ(Show("Flatness.1"), 1);
  EXPECT_EQ(Show("Point.1"), 0);

  // Nothing to change: only the final update.
  KRVJournal::Clear();
  ASSERT_EQ(Services::EnableDisableDisplay(Var(P("View.1")), false, nullptr), S_OK);
  EXPECT_EQ(DisplayJournal(), (Strings{"Update View.1 true"}));
}

TEST_F(KRVDfuFacetServicesDisplayTest, ObjectsOfNoDisplayedKindAreLeftAlone) {
  KRVStandInObject* attribute =
      Scene().AddAnnotation(kSet1, "Attribute.1", "KRVTPSAttribute", {"KRVITPSAttribute"});
  ASSERT_TRUE(attribute);
  // The attribute is no annotation, so its show attribute is not touched, yet the call succeeds
  // and still sends the update.
  ASSERT_EQ(Services::EnableDisableDisplay(Var(P("Attribute.1")), false, nullptr), S_OK);
  EXPECT_EQ(attribute->ShowAttr(), 0);
  EXPECT_EQ(DisplayJournal(), (Strings{"Update Attribute.1 true"}));
}

TEST_F(KRVDfuFacetServicesDisplayTest, MissingObjectsAndInterfacesAreReported) {
  EXPECT_EQ(Services::EnableDisableDisplay(KRVBaseUnknown_var(), true, nullptr), E_UNEXPECTED);
  // The log is not cleared in this test, so the expected counts run on: 1, 2 and 3, one diagnostic
  // for each null object or missing interface.
  EXPECT_EQ(Diagnostics(), 1u);

  // Without a visualization update an object is refused before anything changes.
  Scene().AddObject(kSet1, "NoUpdate", "KRVTPSText",
                    {"KRVITPSComponent", "KRVITPS", "KRVIVisProperties"});
  // NoUpdate lacks KRVITPSVisuUpdate, which NoRedraw below has. The interface is looked up before
  // the show attribute is written, so the object keeps its 0.
  EXPECT_EQ(Services::EnableDisableDisplay(Var(P("NoUpdate")), false, nullptr), E_UNEXPECTED);
  EXPECT_EQ(Object(P("NoUpdate"))->ShowAttr(), 0);
  EXPECT_EQ(Diagnostics(), 2u);

  // Without a redraw event the show attribute changes, the missing event is reported, and the
  // operation still succeeds: individual show changes are not reported to the caller.
  Scene().AddObject(kSet1, "NoRedraw", "KRVTPSText",
                    {"KRVITPSComponent", "KRVITPS", "KRVIVisProperties", "KRVITPSVisuUpdate"});
  EXPECT_EQ(Services::EnableDisableDisplay(Var(P("NoRedraw")), false, nullptr), S_OK);
  EXPECT_EQ(Object(P("NoRedraw"))->ShowAttr(), 1);
  EXPECT_EQ(Diagnostics(), 3u);
}

TEST_F(KRVDfuFacetServicesDisplayTest, AnUnreadableShowAttributeIsReportedOnceAndStillWritten) {
  for (bool enable : {false, true}) {
    KRVSysLog::Clear();
    KRVJournal::Clear();
    KRVStandInObject* flatness = Object(P("Flatness.1"));
    flatness->SetFailing("GetProperty");
    // The object starts in the opposite state, so a write is visible: enabling goes from 1 to 0,
    // disabling from 0 to 1.
    flatness->SetShowAttr(enable ? 1 : 0);
    EXPECT_EQ(Services::EnableDisableDisplay(Var(P("Flatness.1")), enable, nullptr), S_OK);
    EXPECT_EQ(flatness->ShowAttr(), enable ? 0 : 1) << enable;
    // With the current value unknown the service cannot tell whether anything would change, so it
    // writes and redraws as for a real change.
    EXPECT_EQ(DisplayJournal(),
              (Strings{std::string("SetShow Flatness.1 ") + (enable ? "0" : "1") + ";7,0,0,0",
                       "Refresh Flatness.1", "Redraw Flatness.1", "Update Flatness.1 true"}));
    EXPECT_EQ(Diagnostics(), 1u) << "the read failure, once";
  }
}

TEST_F(KRVDfuFacetServicesDisplayTest, TheListFormWalksFromTheLastAndSkipsBadElements) {
  KRVListValKRVBaseUnknown_var list;
  list.Append(Var(P("Flatness.1")));
  list.Append(KRVBaseUnknown_var());
  list.Append(Var(P("Dimension.1")));
  // The null element's failure does not reach the caller, and the elements on both sides of it are
  // still hidden.
  EXPECT_EQ(Services::EnableDisableDisplay(list, false, nullptr), S_OK);
  EXPECT_EQ(Journal({"SetShow"}),
            (Strings{"SetShow Dimension.1 1;7,0,0,0", "SetShow Flatness.1 1;7,0,0,0"}));
  EXPECT_EQ(Diagnostics(), 2u) << "the null element, in the element call and in the walk";
}

TEST_F(KRVDfuFacetServicesDisplayTest, ViewFramesChangeOnlyTheViewsAndCapturesThemselves) {
  KRVListValKRVBaseUnknown_var list;
  list.Append(Var(P("Capture.1")));
  list.Append(Var(P("Flatness.1")));
  list.Append(Var(P("View.1")));
  // Walked from the end: View.1 is hidden, Flatness.1 is refused with a diagnostic, Capture.1 is
  // hidden. Their elements keep their state, unlike in EnableDisableDisplay.
  EXPECT_EQ(Services::EnableDisableViewFrames(list, false), S_OK);
  EXPECT_EQ(Journal({"SetShow"}),
            (Strings{"SetShow View.1 1;7,0,0,0", "SetShow Capture.1 1;7,0,0,0"}));
  EXPECT_EQ(Show("Flatness.1"), 0);
  EXPECT_EQ(Show("Dimension.1"), 0);
  EXPECT_EQ(Diagnostics(), 1u) << "the annotation is no frame";
}

struct StateCase {
  const char* name;
  const char* object;                              // below Set.1, or a set path
  // These names are resolved below Set.1 by P, so an object of another set cannot be given here.
  std::vector<std::pair<const char*, int>> shows;  // show attributes set first
  HRESULT expected;
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.name;
}

class KRVDfuDisplayStateTest : public KRVDfuFacetServicesDisplayTest,
                               public ::testing::WithParamInterface<StateCase> {};

TEST_P(KRVDfuDisplayStateTest, IsDisplayEnabledAnswersByKind) {
  for (const auto& [name, show] : GetParam().shows) Object(P(name))->SetShowAttr(show);
  std::string path = GetParam().object;
  // A name without a slash is taken below Set.1; a full path such as "Root/Part1/Set.2" is used as
  // it stands.
  if (path.find('/') == std::string::npos) path = P(GetParam().object);
  EXPECT_EQ(Services::IsDisplayEnabled(Var(path)), GetParam().expected);
}

// A set answers by its switch, an annotation by its show attribute: 0 and 2 count as shown, 1 and
// 3 as hidden. Views and captures compare their own state with that of their elements, and a
// difference gives S_DISPLAY_MIXED. The capture reads a view by the view's own attribute: in
// HiddenCaptureWithHiddenContent View.1 is hidden while its Flatness.1 is still shown, and the
// answer is S_FALSE, not mixed.
const StateCase kStates[] = {
    {.name = "EnabledSet", .object = "Root/Part1/Set.1", .shows = {}, .expected = S_OK},
    {.name = "DisabledSet", .object = "Root/Part1/Set.2", .shows = {}, .expected = S_FALSE},
    {.name = "ShownAnnotation", .object = "Flatness.1", .shows = {}, .expected = S_OK},
    {.name = "HiddenAnnotation",
     .object = "Flatness.1",
     .shows = {{"Flatness.1", 1}},
     .expected = S_FALSE},
    {.name = "ShowAttributeTwoCountsAsShown",
     .object = "Flatness.1",
     .shows = {{"Flatness.1", 2}},
     .expected = S_OK},
    {.name = "UnknownShowAttributeIsHidden",
     .object = "Flatness.1",
     .shows = {{"Flatness.1", 3}},
     .expected = S_FALSE},
    {.name = "PartlyHiddenCaptureIsMixed",
     .object = "Capture.1",
     .shows = {{"Point.1", 1}},
     .expected = KRVDfuFacetServices::S_DISPLAY_MIXED},
    {.name = "HiddenCaptureWithShownContentIsMixed",
     .object = "Capture.1",
     .shows = {{"Capture.1", 1}},
     .expected = KRVDfuFacetServices::S_DISPLAY_MIXED},
    {.name = "HiddenCaptureWithHiddenContent",
     .object = "Capture.1",
     .shows =
         {{"Capture.1", 1}, {"Dimension.1", 1}, {"View.1", 1}, {"Capture.2", 1}, {"Point.1", 1}},
     .expected = S_FALSE},
    {.name = "EmptyCaptureAnswersByItsOwnState",
     .object = "Capture.2",
     .shows = {{"Capture.2", 1}},
     .expected = S_FALSE},
    {.name = "ViewWithAHiddenElementIsMixed",
     .object = "View.1",
     .shows = {{"Flatness.1", 1}},
     .expected = KRVDfuFacetServices::S_DISPLAY_MIXED},
    {.name = "ShownViewWithShownElements", .object = "View.1", .shows = {}, .expected = S_OK},
};

// The case name becomes the end of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, KRVDfuDisplayStateTest, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KRVDfuFacetServicesDisplayTest, StateFailuresAreReported) {
  EXPECT_EQ(Services::IsDisplayEnabled(KRVBaseUnknown_var()), E_UNEXPECTED);
  Scene().AddObject(kSet1, "Invisible", "KRVTPSText", {"KRVITPSComponent", "KRVITPS"});
  // Invisible has no KRVIVisProperties, so there is no show attribute to read and the call fails
  // instead of answering hidden.
  EXPECT_EQ(Services::IsDisplayEnabled(Var(P("Invisible"))), E_UNEXPECTED);
  Object(P("Flatness.1"))->SetFailing("GetProperty");
  EXPECT_EQ(Services::IsDisplayEnabled(Var(P("Flatness.1"))), E_UNEXPECTED)
      << "an unreadable show attribute is no answer";
  size_t reported = Diagnostics();

  // An element whose state cannot be read, or a null element, is skipped with a diagnostic.
  Object(P("View.1"))->Append(KRVStandInRole::Elements, nullptr);
  // Flatness.1 still cannot be read and the appended element is null, so at least two new
  // diagnostics are due. The shown view and the shown Dimension.1 are left to decide the S_OK.
  EXPECT_EQ(Services::IsDisplayEnabled(Var(P("View.1"))), S_OK);
  EXPECT_GT(Diagnostics(), reported + 1);
  // A capture list that is not given is skipped.
  Object(P("Capture.1"))->SetFailing("GetAnnotations");
  // Hiding Dimension.1 would make the capture mixed if its annotations were read. S_OK therefore
  // shows that the failed list dropped out.
  Object(P("Dimension.1"))->SetShowAttr(1);
  EXPECT_EQ(Services::IsDisplayEnabled(Var(P("Capture.1"))), S_OK);
}

TEST_F(KRVDfuFacetServicesDisplayTest, DiagnosticsHaveTheLibraryForm) {
  EXPECT_FALSE(Services::IsAnnotation(KRVBaseUnknown_var()));
  KRVBaseUnknown_var plm;
  EXPECT_EQ(Services::GetPLMObject(static_cast<KRVPathElement*>(nullptr), plm), E_UNEXPECTED);
  ASSERT_EQ(KRVSysLog::Entries().size(), 2u);
  const std::regex form(
      R"(>> ASSERTION FAILED (NULL handler|ON POINTER |BOOL IS FALSE): \S.* \[File: KRVDfuFacetServices\.cpp: *[0-9]+\]\.<<\n)");
  for (const KRVSysLog::Entry& e : KRVSysLog::Entries()) {
    EXPECT_EQ(e._Level, KRVSysLog::Level::Error);
    EXPECT_TRUE(std::regex_match(e._Message, form)) << e._Message;
  }
  // The checked expression stands between the kind and the bracket: "object" for the null handle,
  // "path" for the null pointer.
  EXPECT_NE(KRVSysLog::Entries()[0]._Message.find("NULL handler: object ["), std::string::npos);
  EXPECT_NE(KRVSysLog::Entries()[1]._Message.find("ON POINTER : path ["), std::string::npos);

  // A checked text longer than 40 characters (the check of the set's display switch) is cut.
  KRVSysLog::Clear();
  Object(kSet1)->SetFailing("GetDisplayEnabled");
  EXPECT_EQ(Services::IsDisplayEnabled(Var(kSet1)), S_FALSE);
  ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
  const std::regex cut(
      R"(>> ASSERTION FAILED BOOL IS FALSE: .{40} \[File: KRVDfuFacetServices\.cpp: *[0-9]+\]\.<<\n)");
  EXPECT_TRUE(std::regex_match(KRVSysLog::Entries()[0]._Message, cut))
      << KRVSysLog::Entries()[0]._Message;

  // The file name drops its directories whichever separator the compiler wrote.
  for (const char* file :
       {"/src/KRVDfcBase.m/src/KRVDfuThing.cpp", "C:\\src\\KRVDfcBase.m\\src\\KRVDfuThing.cpp",
        "src\\mixed/KRVDfuThing.cpp", "KRVDfuThing.cpp"}) {
    KRVSysLog::Clear();
    KRVDfuAssert::Report(KRVDfuAssert::OnPointer, "thing", file, 7);
    ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
    // The line number is padded to four places, so 7 appears as three blanks and a 7.
    EXPECT_EQ(KRVSysLog::Entries()[0]._Message,
              ">> ASSERTION FAILED ON POINTER : thing [File: KRVDfuThing.cpp:   7].<<\n")
        << file;
  }

  // In the development stage the diagnostic is also printed, and logged as an abend.
  KRVSysLog::Clear();
  KRVSysLog::SetDevelopmentStage(true);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Services::IsDefaultAnnotation(KRVBaseUnknown_var()));
  std::string printed = ::testing::internal::GetCapturedStderr();
  // Switched back before the assertions, since a failing ASSERT_EQ leaves the test at once and the
  // stage would stay on for later tests.
  KRVSysLog::SetDevelopmentStage(false);
  ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
  EXPECT_EQ(KRVSysLog::Entries()[0]._Level, KRVSysLog::Level::Abend);
  EXPECT_EQ(printed, KRVSysLog::Entries()[0]._Message);
}

// --- Enabling through the filter record

class KRVDfuFilteredEnableTest : public KRVDfuFacetServicesDisplayTest {
 protected:
  void SetUp() override {
    KRVDfuFacetServicesDisplayTest::SetUp();
    KRVSysPreferenceRepository::Create("KRVDfuMBXFacets");
    _pFilter = KRVVar<KRVDfuFacetFilterData>::Adopt(new KRVDfuFacetFilterData);
  }
  void TearDown() override {
    // The handle is emptied before the base TearDown runs. Left alone, it would hold the record
    // until the fixture is destroyed, which GoogleTest does after TearDown.
    _pFilter = nullptr;
    KRVDfuFacetServicesDisplayTest::TearDown();
  }
  // A missing bound goes in as a null pointer. The pointers lead to the parameters of this
  // function and are valid only until it returns. A failing ASSERT_EQ ends this helper, not the
  // calling test.
  void SetBounds(std::optional<double> min, std::optional<double> max) {
    ASSERT_EQ(_pFilter->SetToleranceValues(KRVPropertyGreaterOrEqual, min ? &*min : nullptr,
                                           KRVPropertyLessOrEqual, max ? &*max : nullptr),
              S_OK);
  }
  // Hides the object, enables it through the filter, and tells whether it is shown.
  bool ShownAfterEnable(KRVStandInObject* object) {
    // Starting from hidden makes the result clear: true means the enabling call showed the object,
    // false that the filter kept it hidden.
    object->SetShowAttr(1);
    EXPECT_EQ(Services::EnableDisableDisplay(KRVBaseUnknown_var(object), true, _pFilter.get()),
              S_OK);
    return object->ShowAttr() == 0;
  }

  KRVVar<KRVDfuFacetFilterData> _pFilter;
};

TEST_F(KRVDfuFilteredEnableTest, DefaultAnnotationFilterHidesOtherAnnotationsEitherWay) {
  _pFilter->_FilterOnDefaultAnnotation = true;
  KRVStandInObject* byDefault =
      Scene().AddAnnotation(kSet1, "Default.1", "KRVTPSText", {"KRVIMBXDefaultAnnotation"});
  EXPECT_TRUE(ShownAfterEnable(byDefault));
  EXPECT_FALSE(ShownAfterEnable(Object(P("Flatness.1"))));

  // A shown annotation that fails the filter is hidden by enabling; disabling hides it too.
  KRVStandInObject* flatness = Object(P("Flatness.1"));
  // Starts from shown, which ShownAfterEnable cannot do, to tell an annotation that is hidden by
  // enabling from one that is merely left hidden.
  flatness->SetShowAttr(0);
  ASSERT_EQ(Services::EnableDisableDisplay(KRVBaseUnknown_var(flatness), true, _pFilter.get()),
            S_OK);
  EXPECT_EQ(flatness->ShowAttr(), 1);
  flatness->SetShowAttr(0);
  ASSERT_EQ(Services::EnableDisableDisplay(KRVBaseUnknown_var(flatness), false, _pFilter.get()),
            S_OK);
  EXPECT_EQ(flatness->ShowAttr(), 1);
  // The default-annotation filter wins over the tolerance filter.
  _pFilter->_FilterOnToleranceValue = true;
  // Flatness.1 has a tolerance zone and no bounds are set, so the tolerance filter alone would
  // show it.
  EXPECT_FALSE(ShownAfterEnable(flatness));
}

TEST_F(KRVDfuFilteredEnableTest, ToleranceFilterWithoutBoundsKeepsEveryToleranceBearer) {
  _pFilter->_FilterOnToleranceValue = true;
  KRVStandInObject* text = Scene().AddAnnotation(kSet1, "Text.1");
  KRVStandInObject* linear =
      Scene().AddAnnotation(kSet1, "Linear.1", "KRVTPSDimension", {"KRVITPSLinearDimension"});
  KRVStandInObject* angular =
      Scene().AddAnnotation(kSet1, "Angular.1", "KRVTPSDimension", {"KRVITPSAngularDimension"});
  EXPECT_TRUE(ShownAfterEnable(Object(P("Flatness.1"))));
  EXPECT_TRUE(ShownAfterEnable(Object(P("Dimension.1"))));
  EXPECT_TRUE(ShownAfterEnable(linear));
  EXPECT_TRUE(ShownAfterEnable(angular));
  EXPECT_FALSE(ShownAfterEnable(text));
  // Without the filter switch, the filter record changes nothing.
  _pFilter->_FilterOnToleranceValue = false;
  EXPECT_TRUE(ShownAfterEnable(text));
}

struct ToleranceCase {
  const char* name;
  std::optional<double> min, max;
  const char* kind;  // "zone", "limits", "angular-limits", "linear", "zone-and-limits"
  double a, b;       // zone value, or lower and upper limit; both: zone a, limits 0 to b
  bool shown;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) {
  *os << c.name;
}

class KRVDfuToleranceValueTest : public KRVDfuFilteredEnableTest,
                                 public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(KRVDfuToleranceValueTest, BoundsAreInclusiveWithinEpsilon) {
  const ToleranceCase& c = GetParam();
  _pFilter->_FilterOnToleranceValue = true;
  SetBounds(c.min, c.max);
  const std::string kind = c.kind;
  KRVStandInObject* annotation =
      kind == "zone" || kind == "zone-and-limits" ? Scene().AddTolerance(kSet1, "Case", c.a)
      : kind == "linear"
          ? Scene().AddAnnotation(kSet1, "Case", "KRVTPSDimension", {"KRVITPSLinearDimension"})
          : Scene().AddDimension(kSet1, "Case", c.a, c.b, kind == "angular-limits");
  ASSERT_TRUE(annotation);
  if (kind == "zone-and-limits") {
    // AddFacet gives the zone object a second source for its value, limits 0 to b. With a zone of
    // 0.1 and b of 0.5, bounds of exactly 0.1 show which source counts.
    ASSERT_EQ(annotation->AddFacet("KRVITPSDimensionLimits"), S_OK);
    annotation->SetValue("LowerLimit", 0.0);
    annotation->SetValue("UpperLimit", c.b);
  }
  EXPECT_EQ(ShownAfterEnable(annotation), c.shown);
}

const ToleranceCase kTolerances[] = {
    {.name = "ExactValueWithinEpsilon",
     .min = 0.1,
     .max = 0.1,
     .kind = "zone",
     .a = 0.1000005,
     .b = 0,
     .shown = true},
    {.name = "ExactValueBeyondEpsilon",
     .min = 0.1,
     .max = 0.1,
     .kind = "zone",
     .a = 0.1000011,
     .b = 0,
     .shown = false},
    {.name = "BelowLowerBound",
     .min = 0.05,
     .max = {},
     .kind = "limits",
     .a = -0.02,
     .b = 0.02,
     .shown = false},
    {.name = "AboveLowerBound",
     .min = 0.05,
     .max = {},
     .kind = "limits",
     .a = -0.03,
     .b = 0.03,
     .shown = true},
    {.name = "OnTheLowerBound",
     .min = 0.05,
     .max = {},
     .kind = "zone",
     .a = 0.05,
     .b = 0,
     .shown = true},
    {.name = "AboveUpperBound",
     .min = {},
     .max = 0.2,
     .kind = "zone",
     .a = 0.2000011,
     .b = 0,
     .shown = false},
    {.name = "WithinUpperBound",
     .min = {},
     .max = 0.2,
     .kind = "zone",
     .a = 0.2000009,
     .b = 0,
     .shown = true},
    {.name = "InsideRange",
     .min = 0.1,
     .max = 0.3,
     .kind = "zone",
     .a = 0.2,
     .b = 0,
     .shown = true},
    {.name = "BelowRange",
     .min = 0.1,
     .max = 0.3,
     .kind = "zone",
     .a = 0.05,
     .b = 0,
     .shown = false},
    {.name = "AboveRange",
     .min = 0.1,
     .max = 0.3,
     .kind = "limits",
     .a = 0.1,
     .b = 0.5,
     .shown = false},
    // Bounds closer than epsilon are one exact value: the distance to it counts, not the range
    // (t lies inside the range but farther than epsilon from the upper bound).
    {.name = "ExactValueIsNotARange",
     .min = 0.1,
     .max = 0.1000008,
     .kind = "zone",
     .a = 0.0999995,
     .b = 0,
     .shown = false},
    {.name = "WithinEpsilonBelowTheLowerBound",
     .min = 0.05,
     .max = {},
     .kind = "zone",
     .a = 0.0499995,
     .b = 0,
     .shown = true},
    // Limits given upper below lower: the width is the absolute difference.
    {.name = "ReversedLimitsCountTheirWidth",
     .min = 0.05,
     .max = {},
     .kind = "limits",
     .a = 0.03,
     .b = -0.03,
     .shown = true},
    // The zone's value counts before the limits' width.
    {.name = "ZoneBeforeLimits",
     .min = 0.1,
     .max = 0.1,
     .kind = "zone-and-limits",
     .a = 0.1,
     .b = 0.5,
     .shown = true},
    // A dimension without limits has a tolerance value of 0.
    {.name = "LinearWithoutLimitsBelowRange",
     .min = 0.1,
     .max = 0.3,
     .kind = "linear",
     .a = 0,
     .b = 0,
     .shown = false},
    {.name = "LinearWithoutLimitsUnderUpperBound",
     .min = {},
     .max = 0.3,
     .kind = "linear",
     .a = 0,
     .b = 0,
     .shown = true},
};

INSTANTIATE_TEST_SUITE_P(Cases, KRVDfuToleranceValueTest, ::testing::ValuesIn(kTolerances),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KRVDfuFilteredEnableTest, AngularDimensionsAreComparedWithTheAngularBounds) {
  // Lengths are converted by 10, angles by 1: a range of 0.1..0.3 becomes 1..3 for lengths.
  KRVStandInMBXServices::SetConversionFactors(10.0, 1.0);
  _pFilter->_FilterOnToleranceValue = true;
  SetBounds(0.1, 0.3);
  KRVStandInObject* angular = Scene().AddDimension(kSet1, "Angle.1", 0.0, 0.2, true);
  KRVStandInObject* linear = Scene().AddDimension(kSet1, "Length.1", 0.0, 0.2, false);
  KRVStandInObject* wide = Scene().AddDimension(kSet1, "Length.2", 0.0, 2.0, false);
  // 0.2 lies in the angular range 0.1 to 0.3 but below the length range 1 to 3, so the same width
  // passes as an angle and fails as a length; 2.0 lies inside the length range.
  EXPECT_TRUE(ShownAfterEnable(angular));
  EXPECT_FALSE(ShownAfterEnable(linear));
  EXPECT_TRUE(ShownAfterEnable(wide));
}

}  // namespace
