/*
 * Builds small scenes and drives two services on them: one displays captures and makes them
 * current, the other makes the clipping of a view. Each fixture fills its scene in SetUp and has a
 * helper that fetches what its tests exercise. The tests judge the outcome by return codes, show
 * attributes and the journal of recorded calls, where the order of entries counts.
 */
#include <gtest/gtest.h>

#include "KRV3DRep.h"
#include "KRVComponentBase.h"
#include "KRVDbrClipping.h"
#include "KRVDisplaySceneTest.h"
#include "KRVIDriClippingFactory.h"
#include "KRVIPLMNavRepReference.h"
#include "KRVITPSCaptureServices.h"
#include "KRVStandInViewGeometry.h"

// The host's pieces derived from the library's adapters: the capture services of ordinary
// captures (TPS component 34) and the clipping factory of standard views.
namespace {

class HostCaptureServicesTest : public KRVDisplaySceneTest {
 protected:
  // Root/Set: A hidden, B shown; Capture.1 shows A, Capture.2 shows B.
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    Scene().AddProduct("", "Root");
    Scene().AddSet("Root", "Set");
    Scene().AddTolerance("Root/Set", "A", 0.1);
    Scene().AddAnnotation("Root/Set", "B");
    Scene().AddCapture("Root/Set", "Capture.1", {"Root/Set/A"});
    Scene().AddCapture("Root/Set", "Capture.2", {"Root/Set/B"});
    // A show attribute of 1 means hidden and 0 shown. This start is the reverse of what Capture.1
    // shows, so displaying it has to change both annotations.
    Object("Root/Set/A")->SetShowAttr(1);
    // Drops whatever building the scene recorded, so the journal holds only what a test does.
    KRVJournal::Clear();
  }

  static KRVITPSCaptureServices_var Services() {
    KRVITPSCaptureServices* raw = nullptr;
    // ASSERT_EQ cannot be used in a function that returns a value. A failed creation is only
    // recorded here, so callers must check the handle before using it.
    EXPECT_EQ(KRVTPSInstantiateComponentBase(KRVTPSCaptureServicesComponent, &raw), S_OK);
    return KRVITPSCaptureServices_var::Adopt(raw);
  }
};

TEST_F(HostCaptureServicesTest,
       ComponentThirtyFourDisplaysAnOrdinaryCaptureAndMakesItCurrentAlone) {
  KRVITPSCaptureServices_var services = Services();
  ASSERT_TRUE(services);
  EXPECT_TRUE(services->IsAKindOf("KRVTPSCaptureServicesAdapt"));
  KRVPathElement_var path = Scene().MakePath("Root/Set/Capture.1");
  // Starts from a bare number instead of NoProblem, so the check below relies on the call writing
  // the status.
  auto status = static_cast<KRVITPSCaptureServices::CaptureStatus>(3);
  EXPECT_EQ(services->DisplayCapture(path.get(), 0, nullptr, status), S_OK);
  EXPECT_EQ(status, KRVITPSCaptureServices::NoProblem) << "no product context to miss";
  EXPECT_EQ(Object("Root/Set/A")->ShowAttr(), 0);
  EXPECT_EQ(Object("Root/Set/B")->ShowAttr(), 1);
  // Made current (the view activation does it for a capture with an active view), the other
  // capture of the set is current no more.
  KRVIMBXCapture_var capture(Var("Root/Set/Capture.1"));
  EXPECT_EQ(services->SetCurrentCapture(capture.get()), S_OK);
  // The order matters: Capture.2 is switched off (0) before Capture.1 is switched on (1), so the
  // set does not pass through a state with two current captures.
  EXPECT_EQ(Journal({"SetCurrent"}), (Strings{"SetCurrent Capture.2 0", "SetCurrent Capture.1 1"}));
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(HostCaptureServicesTest, OrdinaryCapturesHaveNoContextAndAreNotMirrored) {
  KRVITPSCaptureServices_var services = Services();
  ASSERT_TRUE(services);
  KRVPathElement_var path = Scene().MakePath("Root/Set/Capture.1");
  auto status = static_cast<KRVITPSCaptureServices::CaptureStatus>(2);
  EXPECT_EQ(services->ApplyCaptureProductContext(path.get(), status, 0), S_OK);
  EXPECT_EQ(status, KRVITPSCaptureServices::NoProblem);
  KRVIPLMNavRepReference_var reference;
  KRVBaseUnknown_var occurrence;
  EXPECT_EQ(services->GetCaptureContextOccurrence(path.get(), reference, occurrence, status),
            E_NOTIMPL);
  EXPECT_FALSE(occurrence);
  KRV3DViewpoint viewpoint;
  KRVIMBXCapture_var capture(Var("Root/Set/Capture.1"));
  // S_FALSE still counts as success under SUCCEEDED, unlike the E_NOTIMPL above, so a caller that
  // needs to know whether anything was mirrored must compare the exact code.
  EXPECT_EQ(services->MirrorAnnotationSet(capture.get(), viewpoint), S_FALSE);
}

class HostViewClippingTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    Scene().AddProduct("", "Root");
    Scene().AddSet("Root", "Set");
    Scene().AddView("Root/Set", "View");
    // The two directions span the plane and their cross product is its normal: (1,0,0) x (0,1,0) =
    // (0,0,1), the normal expected in the journal.
    KRVStandInViewGeometry::SetPlane(
        *Object("Root/Set/View"),
        KRVMathPlane(KRVMathPoint(0, 0, 5), KRVMathVector(1, 0, 0), KRVMathVector(0, 1, 0)));
  }

  // The clipping the view's own factory makes for the view shown along its path.
  KRVVar<KRVDbrClipping> Clip() {
    KRVIDriClippingFactory_var factory(Var("Root/Set/View"));
    EXPECT_TRUE(factory) << "a standard view carries the host's clipping factory";
    // EXPECT_TRUE does not stop the helper, so this return keeps a null factory from being
    // dereferenced.
    if (!factory) return {};
    KRVPathElement_var context = Scene().MakePath("Root/Set/View");
    KRVIDriClipping* raw = nullptr;
    EXPECT_EQ(factory->CreateClipping(context.get(), 1, &raw), S_OK);
    auto clipping = KRVIDriClipping_var::Adopt(raw);
    // The cast gives null for a clipping of another class, which the callers' ASSERT_TRUE reports.
    return KRVVar<KRVDbrClipping>(dynamic_cast<KRVDbrClipping*>(clipping.get()));
  }
};

TEST_F(HostViewClippingTest, AStandardViewIsCutThroughItsPlaneAndCappedByItsRepresentation) {
  KRVVar<KRVDbrClipping> bare = Clip();
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->GetCappingRep(), nullptr) << "a view that is not represented caps nothing";
  // Checked before the second Clip() call, so that only the first cut is in the journal.
  EXPECT_EQ(Journal({"SetCutting"}),
            (Strings{"SetCutting Clipping origin=0,0,5 normal=0,0,1 points=0 type=0"}));

  KRVStandInObject* view = Object("Root/Set/View");
  view->AddFacet("KRVIRepresentation");
  view->SetValue("Bounding.Radius", 3);
  // The facet was added after the first clipping was made, so a new one is needed to see the cap.
  KRVVar<KRVDbrClipping> capped = Clip();
  ASSERT_TRUE(capped);
  ASSERT_NE(capped->GetCappingRep(), nullptr);
  EXPECT_TRUE(capped->GetCappingRep()->IsAKindOf("KRV3DRep"));
  EXPECT_EQ(Diagnostics(), 0u);
}

}  // namespace
