/*
 * Checks what choosing a view or a capture filter does to the window, apart from the list it
 * returns. FilterTPSList evaluates the choice and then shows the chosen view in the window of the
 * current layout, or hands a light capture to the capture services component. Those calls leave
 * entries in KRVJournal, which the tests compare with the expected steps. The returned names are
 * checked as well, since a display that cannot take place must not change them.
 */
#include <gtest/gtest.h>

#include "KRV3DViewer.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmLayout.h"
#include "KRVStandInViewGeometry.h"
#include "KRVTPSCaptureServicesAdapt.h"
#include "KRVTPSFilter.h"

namespace {

// The light capture services the filter asks to display a capture: only the display and the
// status tip are recorded.
class RecordingCaptureServices final : public KRVTPSCaptureServicesAdapt {
 public:
  // Has the form the component registry takes as a factory. With constructor and destructor
  // private, instances come from here and cannot be put on the stack or deleted directly by a
  // test.
  static KRVBaseUnknown* Create() { return new RecordingCaptureServices; }
  HRESULT DisplayCapture(KRVPathElement* path, int option, KRVFrmWindow* window,
                         CaptureStatus& status) override {
    // The entry holds the window name, the path length and the option. "Window 4,1" is a path of
    // four elements, as many as Root/Rep/Set.1/Capture.1 has, with option 1. A null window is
    // written as "-" and a null path as 0.
    KRVJournal::Record("DisplayCapture", window ? window->GetName() : "-",
                       std::to_string(path ? path->GetSize() : 0) + "," + std::to_string(option));
    // Success with a status worth telling: the filter passes it on to SendCaptureStatusInfoTip,
    // where it is recorded as 3.
    status = NotLoadedFavoriteContext;
    return S_OK;
  }
  HRESULT SendCaptureStatusInfoTip(CaptureStatus status) override {
    KRVJournal::Record("SendCaptureStatusInfoTip", "TPS 57", std::to_string(status));
    return S_OK;
  }
  // This and the overrides below answer S_OK and record nothing, so a call to one of them does not
  // show in the journal.
  HRESULT UpdateAfterUndo() override { return S_OK; }
  HRESULT ApplyCaptureViewMode(KRVIMBXCapture*, unsigned char) override { return S_OK; }
  HRESULT ApplyCaptureProductContext(KRVPathElement*, CaptureStatus&, unsigned char) override {
    return S_OK;
  }
  HRESULT SetCurrentCapture(KRVIMBXCapture*) override { return S_OK; }
  HRESULT GetCaptureContextOccurrence(KRVPathElement*, KRVIPLMNavRepReference_var&,
                                      KRVBaseUnknown_var&, CaptureStatus&) override {
    return S_OK;
  }
  HRESULT HidePartInstancesAndBodies(KRVPathElement*, CaptureStatus&) override { return S_OK; }
  HRESULT MirrorAnnotationSet(KRVIMBXCapture*, KRV3DViewpoint&) override { return S_OK; }
  HRESULT GetCaptureFavoriteContext(KRVBaseUnknown_var&, KRVBaseUnknown_var&,
                                    KRVBaseUnknown_var&) override {
    return S_OK;
  }

 private:
  RecordingCaptureServices() = default;
  ~RecordingCaptureServices() override = default;
};

// Root holds the representation instance Rep (alias "Rep1") and, under it, Set.1 with
// Flatness.1 and Text.1, the light view View.1 (Flatness.1) and the capture Capture.1
// (Text.1). The layout's window has a 3D viewer.
class FilterDisplayTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddObject("Root", "Rep", "ZephBSMInstance", {"KRVIAlias", "KRVIImmObjectNavigate"});
    // This alias is the part in parentheses of the filter texts, as in "View.1 (Rep1)".
    Object("Root/Rep")->SetText("Alias", "Rep1");
    s.AddSet("Root/Rep", "Set.1");
    s.AddTolerance("Root/Rep/Set.1", "Flatness.1", 0.5);
    s.AddAnnotation("Root/Rep/Set.1", "Text.1");
    s.AddLightView("Root/Rep/Set.1", "View.1", {"Root/Rep/Set.1/Flatness.1"});
    KRVStandInViewGeometry::SetStoredArea(*Object("Root/Rep/Set.1/View.1"), {{0, 0}, 100, 50});
    s.AddCapture("Root/Rep/Set.1", "Capture.1", {"Root/Rep/Set.1/Text.1"});
    // Views and captures are looked up by alias, not by object name, so both need one before a
    // filter can find them.
    for (const char* path : {"Root/Rep/Set.1/View.1", "Root/Rep/Set.1/Capture.1"}) {
      Object(path)->AddFacet("KRVIAlias");
      Object(path)->SetText("Alias", Object(path)->Name());
    }
    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Main"));
    _pWindow =
        KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window", _pViewer.get(), Scene().Editor()));
    // The window joins the layout before the layout becomes current, so a filter finds a complete
    // chain from layout to window to viewer.
    _pLayout->AddWindow(_pWindow.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  }
  void TearDown() override {
    // Only the capture test registers this component, but it is removed after each test so that
    // the recorder cannot reach the next one.
    Scene().RemoveComponent(KRVComponentFamily::TPS, KRVTPSLightCaptureServicesComponent);
    KRVTPSFilter::DeleteAllFilters();
    // The current layout is cleared while _pLayout still holds it, and the scene goes last because
    // the window was built on its editor.
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pWindow = nullptr;
    _pViewer = nullptr;
    _pLayout = nullptr;
    KRVDisplaySceneTest::TearDown();
  }
  Strings Filter(KRVTPSFilterChoice choice, const char* detail) {
    // `views` is not read here, but it has to be passed: without a views list FilterTPSList keeps
    // nothing.
    KRVListValKRVBaseUnknown_var all, views;
    all.Append(Var("Root/Rep/Set.1/Flatness.1"));
    all.Append(Var("Root/Rep/Set.1/Text.1"));
    KRVTPSFilter filter(choice, detail, 0.0, {}, 0, nullptr, FilterModeRefine);
    return Names(filter.FilterTPSList(all, &views));
  }

  KRVFrmLayout_var _pLayout;
  KRVVar<KRV3DViewer> _pViewer;
  KRVFrmWindow_var _pWindow;
};

TEST_F(FilterDisplayTest, AViewFilterBringsItsViewIntoTheWindow) {
  KRVJournal::Clear();
  // Both annotations go in, and Text.1 drops out because View.1 was created with Flatness.1 alone.
  EXPECT_EQ(Filter(ChoiceView, "View.1 (Rep1)"), (Strings{"Flatness.1"}));
  EXPECT_EQ(Journal({"SetViewer", "DisplayView"}),
            (Strings{"SetViewer MBX 71 Main", "DisplayView MBX 71 View.1,4"}));
  EXPECT_EQ(Journal({"AnimateViewpoint"}).size(), 1u);
  EXPECT_EQ(Journal({"ApplyFilterAndClipping"}).size(), 1u);

  // A view that matches nothing touches nothing.
  KRVJournal::Clear();
  EXPECT_EQ(Filter(ChoiceView, "View.2 (Rep1)"), Strings{});
  EXPECT_EQ(Journal({"SetViewer", "DisplayView", "AnimateViewpoint", "ApplyFilterAndClipping"}),
            Strings{});
}

TEST_F(FilterDisplayTest, TheDisplayOfAViewIsBestEffortAndKeepsTheResult) {
  // Without a current layout: reported, and the result stands.
  KRVFrmLayout::SetCurrentLayout(nullptr);
  // The diagnostics are compared with a count taken just before, since only their growth matters
  // and not how many the filter writes.
  const size_t before = Diagnostics();
  EXPECT_EQ(Filter(ChoiceView, "View.1 (Rep1)"), (Strings{"Flatness.1"}));
  EXPECT_GT(Diagnostics(), before);
  // The view display component missing: nothing is displayed or framed.
  KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  // The layout is current again, so the missing component is the one reason left for the empty
  // journal. Framing and clipping are skipped along with the display.
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXViewAndLightSetDisplayComponent);
  KRVJournal::Clear();
  EXPECT_EQ(Filter(ChoiceView, "View.1 (Rep1)"), (Strings{"Flatness.1"}));
  EXPECT_EQ(Journal({"DisplayView", "AnimateViewpoint", "ApplyFilterAndClipping"}), Strings{});
}

TEST_F(FilterDisplayTest, ACaptureFilterDisplaysALightCapture) {
  KRVComponentBaseRegistry::Set(KRVComponentFamily::TPS, KRVTPSLightCaptureServicesComponent,
                                &RecordingCaptureServices::Create);
  // Not a light capture: used for the result, not displayed.
  const size_t before = Diagnostics();
  // Capture.1 lacks the KRVITPSLightObject facet at this point. The filter still uses it to select
  // Text.1, reports a diagnostic and leaves the capture services alone.
  KRVJournal::Clear();
  EXPECT_EQ(Filter(ChoiceCapture, "Capture.1 (Rep1)"), (Strings{"Text.1"}));
  EXPECT_EQ(Journal({"DisplayCapture"}), Strings{});
  EXPECT_GT(Diagnostics(), before);

  // The facet is the only change between the two runs, so it alone decides whether the capture is
  // displayed.
  Object("Root/Rep/Set.1/Capture.1")->AddFacet("KRVITPSLightObject");
  KRVJournal::Clear();
  EXPECT_EQ(Filter(ChoiceCapture, "Capture.1 (Rep1)"), (Strings{"Text.1"}));
  EXPECT_EQ(Journal({"DisplayCapture", "SendCaptureStatusInfoTip"}),
            (Strings{"DisplayCapture Window 4,1", "SendCaptureStatusInfoTip TPS 57 3"}));
}

}  // namespace
