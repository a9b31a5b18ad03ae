/*
 * Checks the table that KRVHostAskRows() gives, in which rows are found under "class::operation".
 * The first test looks up rows the modules entered themselves; the second enters two more through
 * a KRVHostAskRegistration, one of them under a taken key, and follows the table while that object
 * lives and after it is gone. The table is shared by the tests, so the fixture resets the platform
 * around each.
 */
#include <gtest/gtest.h>

#include "KRVHostAskRegistration.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVSysLog.h"

// The rows of the host's modules: each operation is found by its key, a second row for a key is
// refused with a diagnostic, and the first one stays.
namespace {

// Only fills _Call in the added rows; no test here calls it.
HRESULT Answers2(KRVHostAskCall&) {
  return 2;
}

class AskRegistrationTest : public ::testing::Test {
 protected:
  // The duplicate test expects exactly one log entry, so entries left by an earlier test would
  // break it.
  void SetUp() override { KRVPlatformReset::Run(); }
  void TearDown() override { KRVPlatformReset::Run(); }
};

TEST_F(AskRegistrationTest, TheModulesRegisterTheirRowsUnderClassAndOperation) {
  // Find gives a pointer to the stored row pointer, or null for an unknown key, hence the double
  // dereference after the null check.
  const KRVHostAskRow* const* row = KRVHostAskRows()->Find("KRVDfuFacetServices::IsDisplayEnabled");
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE((*row)->_OfObject);
  ASSERT_NE(KRVHostAskRows()->Find("KRVI3DMViewsOfComponent::GetAllViews"), nullptr);
  EXPECT_TRUE((*KRVHostAskRows()->Find("KRVI3DMViewsOfComponent::GetAllViews"))->_OfObject);
  EXPECT_EQ(KRVHostAskRows()->Find("KRVDfuFacetServices::NoSuchOperation"), nullptr);
}

TEST_F(AskRegistrationTest, ADuplicateKeyIsRefusedWithADiagnosticAndTheFirstRowStays) {
  const KRVHostAskRow* first = *KRVHostAskRows()->Find("KRVDfuFacetServices::IsDisplayEnabled");
  const size_t rows = KRVHostAskRows()->Size();
  // The table holds the addresses of these elements, so the vector must outlive the registration
  // and must not reallocate meanwhile.
  const std::vector<KRVHostAskRow> again = {
      {._Of = "KRVDfuFacetServices",
       ._OfObject = false,
       ._Operation = "IsDisplayEnabled",
       ._Arguments = {},
       ._Doc = "a second row for the same operation",
       ._Call = &Answers2},
      {._Of = "KRVTestServices",
       ._OfObject = false,
       ._Operation = "Answer",
       ._Arguments = {},
       ._Doc = "a new operation",
       ._Call = &Answers2},
  };
  {
    // The inner block ends the registration's life early, so that its removal can be checked
    // below.
    KRVHostAskRegistration registration(again);
    EXPECT_EQ(registration.Entered(), 1u);
    EXPECT_EQ(*KRVHostAskRows()->Find("KRVDfuFacetServices::IsDisplayEnabled"), first);
    EXPECT_EQ(*KRVHostAskRows()->Find("KRVTestServices::Answer"), &again[1]);
    ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
    EXPECT_EQ(KRVSysLog::Entries()[0]._Message,
              "Ask entry \"KRVDfuFacetServices::IsDisplayEnabled\" is registered already: the "
              "second entry is refused");
  }
  // Leaving removes only what it entered.
  EXPECT_EQ(*KRVHostAskRows()->Find("KRVDfuFacetServices::IsDisplayEnabled"), first);
  EXPECT_EQ(KRVHostAskRows()->Find("KRVTestServices::Answer"), nullptr);
  // One row came and one went, so the count is back where it began.
  EXPECT_EQ(KRVHostAskRows()->Size(), rows);
}

}  // namespace
