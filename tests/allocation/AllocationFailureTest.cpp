#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "KRVDfuFacetFilterData.h"
#include "KRVDisplaySceneTest.h"
#include "KRVSettingRepository.h"

// Allocations of the size of one double fail while armed: the `n`th one from arming, or every
// one when `n` is 0. Everything else allocates as usual.
namespace {
int g_FailNth = -1;  // -1: disarmed
int g_Seen = 0;

bool FailsNow(std::size_t size) {
  if (g_FailNth < 0 || size != sizeof(double)) return false;
  ++g_Seen;
  return g_FailNth == 0 || g_Seen == g_FailNth;
}
}  // namespace

void* operator new(std::size_t size) {
  if (FailsNow(size)) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (FailsNow(size)) return nullptr;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

class AllocationFailureTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVSysPreferenceRepository::Create("KRVDfuMBXFacets");
  }
  void TearDown() override {
    g_FailNth = -1;
    KRVDisplaySceneTest::TearDown();
  }
};

// Setting the bounds when the first or the second new bound cannot be made: no exception,
// a failure status and a diagnostic, and the record keeps its old bounds (the sanitizer
// build proves that none is left dangling or leaked).
TEST_F(AllocationFailureTest, SettingBoundsWithoutMemoryChangesNothing) {
  for (int nth : {1, 2}) {
    auto data = KRVVar<KRVDfuFacetFilterData>::Adopt(new KRVDfuFacetFilterData);
    double low = 0.1, high = 0.2;
    ASSERT_EQ(data->SetToleranceValues(KRVPropertyGreater, &low, KRVPropertyLess, &high), S_OK);
    KRVSysLog::Clear();

    double newLow = 0.3, newHigh = 0.4;
    HRESULT hr = S_OK;
    g_FailNth = nth;
    g_Seen = 0;
    EXPECT_NO_THROW(hr = data->SetToleranceValues(KRVPropertyGreaterOrEqual, &newLow,
                                                  KRVPropertyLessOrEqual, &newHigh));
    g_FailNth = -1;
    EXPECT_EQ(hr, E_OUTOFMEMORY) << nth;
    EXPECT_EQ(Diagnostics(), 1u) << nth;

    KRVPropertyOperator opeMin{}, opeMax{};
    double *min = nullptr, *max = nullptr;
    data->GetToleranceValues(opeMin, min, opeMax, max);
    EXPECT_EQ(opeMin, KRVPropertyGreater) << nth;
    EXPECT_EQ(opeMax, KRVPropertyLess) << nth;
    ASSERT_TRUE(min && max) << nth;
    EXPECT_EQ(*min, 0.1) << nth;
    EXPECT_EQ(*max, 0.2) << nth;
    delete min;
    delete max;
  }
}

}  // namespace
