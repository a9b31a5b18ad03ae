/*
 * Pins down a clipping plane component that is created by name and does almost nothing. One test
 * checks which interface it answers; the other runs the operations in order and checks that only
 * two of them succeed and that the arguments watched come back unchanged. The fixture compares
 * live object counts, so a leaked reference fails either test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVComponentRegistry.h"
#include "KRVITPSClippingPlaneServices.h"
#include "KRVRep.h"

namespace {

class ClippingPlaneServicesTest : public ::testing::Test {
 protected:
  // Runs after the test body's local variables are gone, so the smart pointers have released their
  // objects by then. The baseline is taken when the fixture is constructed, before the body
  // creates anything.
  void TearDown() override { EXPECT_EQ(KRVLiveObjectCount(), _Baseline); }
  long _Baseline = KRVLiveObjectCount();
};

TEST_F(ClippingPlaneServicesTest, CreatedByNameItAnswersOnlyItsInterface) {
  void* services = nullptr;
  ASSERT_EQ(KRVInstantiateComponent("KRVTPSClippingPlaneServices",
                                    KRVITPSClippingPlaneServices::Iid(), &services),
            S_OK);
  ASSERT_NE(services, nullptr);
  KRVReleaseInterface(services);
  // Starts as a non-null pointer, so the check for null proves that the refused request cleared
  // it.
  void* other = &services;
  EXPECT_EQ(
      KRVInstantiateComponent("KRVTPSClippingPlaneServices", KRVInterfaceId{"KRVIOther"}, &other),
      E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

// Every operation, in the order of the interface, with arguments that must come back as they
// went in: only the activity query (2) and the refresh (11) answer S_OK.
TEST_F(ClippingPlaneServicesTest, OnlyTheActivityQueryAndTheRefreshSucceedAndNothingIsTouched) {
  KRVITPSClippingPlaneServices_var services;
  ASSERT_EQ(KRVInstantiateComponent("KRVTPSClippingPlaneServices", services.GetAddress()), S_OK);
  int value = 7;
  KRVMathPlane plane(KRVMathPoint(1, 2, 3), KRVMathVector(1, 0, 0), KRVMathVector(0, 1, 0));
  const KRVMathPlane original = plane;
  // Adopt takes over the reference that comes with new; adding another would leave the count above
  // the baseline.
  auto rep = KRVRep_var::Adopt(new KRVRep("Plane", 5));
  KRVRep* repOut = rep.get();
  auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer);
  auto path = KRVPathElement_var::Adopt(new KRVPathElement);
  KRVITPSClippingPlaneServices* s = services.get();
  const std::vector<std::function<HRESULT()>> operations = {
      [&] { return s->CreatePlane(path.get()); },
      [&] { return s->GetActivity(value); },
      [&] { return s->SetActivity(0); },
      [&] { return s->GetPlane(plane); },
      [&] { return s->SetPlane(plane); },
      [&] { return s->GetPlaneRep(&repOut); },
      [&] { return s->ShowPlane(1); },
      [&] { return s->MovePlane(KRVMathVector(1, 1, 1)); },
      [&] { return s->InvertPlane(); },
      [&] { return s->ApplyToViewer(viewer.get()); },
      [&] { return s->Refresh(); },
      [&] { return s->GetCappingMode(value); },
      [&] { return s->SetCappingMode(2); },
  };
  for (size_t i = 0; i < operations.size(); ++i) {
    // Counted from 1, so index 1 is GetActivity at position 2 and index 10 is Refresh at position
    // 11.
    const size_t position = i + 1;
    EXPECT_EQ(operations[i](), position == 2 || position == 11 ? S_OK : E_FAIL) << position;
  }
  EXPECT_EQ(value, 7);
  EXPECT_EQ(plane.GetOrigin().GetX(), original.GetOrigin().GetX());
  EXPECT_EQ(repOut, rep.get());
  EXPECT_EQ(path->GetSize(), 0);
}

}  // namespace
