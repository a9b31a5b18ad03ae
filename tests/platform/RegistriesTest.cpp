#include <gtest/gtest.h>

#include "KRVComponentBase.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVStandInFacet.h"
#include "KRVSysLog.h"

// The host's dictionaries share one registry: a second entry for a key is refused with a
// diagnostic, the first stays, and a scoped registration removes only what it entered.
namespace {

KRVBaseUnknown* First() {
  return nullptr;
}
KRVBaseUnknown* Second() {
  return nullptr;
}

class RegistriesTest : public ::testing::Test {
 protected:
  void SetUp() override { KRVPlatformReset::Run(); }
  void TearDown() override { KRVPlatformReset::Run(); }
};

TEST_F(RegistriesTest, ASecondNumberedComponentIsRefusedAndTheFirstOutlivesIt) {
  constexpr int kNumber = 9001;
  {
    KRVComponentBaseRegistration first(KRVComponentFamily::TPS, kNumber, &First);
    {
      KRVComponentBaseRegistration second(KRVComponentFamily::TPS, kNumber, &Second);
      EXPECT_TRUE(first.Entered());
      EXPECT_FALSE(second.Entered());
      ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
      EXPECT_EQ(KRVSysLog::Entries()[0]._Message,
                "ComponentBase entry \"TPS 9001\" is registered already: the second entry is "
                "refused");
    }
    EXPECT_EQ(KRVComponentBaseRegistry::Find(KRVComponentFamily::TPS, kNumber), &First);
    // The other family's number is another component.
    EXPECT_EQ(KRVComponentBaseRegistry::Find(KRVComponentFamily::MBX, kNumber), nullptr);
  }
  EXPECT_EQ(KRVComponentBaseRegistry::Find(KRVComponentFamily::TPS, kNumber), nullptr);
  EXPECT_EQ(KRVJournal::Of("ComponentBaseRegistered").size(), 1u);
  EXPECT_EQ(KRVJournal::Of("ComponentBaseRemoved").size(), 1u);
}

TEST_F(RegistriesTest, ASceneOrATestStandsInItsOwnComponentWithSet) {
  constexpr int kNumber = 9002;
  KRVComponentBaseRegistration module(KRVComponentFamily::MBX, kNumber, &First);
  KRVComponentBaseRegistry::Set(KRVComponentFamily::MBX, kNumber, &Second);
  EXPECT_EQ(KRVComponentBaseRegistry::Find(KRVComponentFamily::MBX, kNumber), &Second);
  EXPECT_TRUE(KRVSysLog::Entries().empty()) << "a replacement is no duplicate";
  // Only the creator in place removes the entry: the module's own removal leaves the stand-in.
  KRVComponentBaseRegistry::Remove(KRVComponentFamily::MBX, kNumber, &First);
  EXPECT_EQ(KRVComponentBaseRegistry::Find(KRVComponentFamily::MBX, kNumber), &Second);
  KRVComponentBaseRegistry::Remove(KRVComponentFamily::MBX, kNumber, &Second);
  EXPECT_EQ(KRVComponentBaseRegistry::Find(KRVComponentFamily::MBX, kNumber), nullptr);
}

// A facet class of its own for an interface the platform has a facet for already.
class KRVITestProbe : public KRVInterface<KRVITestProbe> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXSet"}; }
};
class ProbeFacet final : public KRVStandInFacetOf<KRVITestProbe> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
};

TEST_F(RegistriesTest, ASecondFacetForAnInterfaceIsRefused) {
  const KRVStandInFacetCreator platforms = KRVStandInFacets::Find("KRVIMBXSet");
  ASSERT_NE(platforms, nullptr);
  {
    KRVStandInFacetRegistration<ProbeFacet> again;
    EXPECT_FALSE(again.Entered());
    ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
    EXPECT_NE(KRVSysLog::Entries()[0]._Message.find("Facet entry \"KRVIMBXSet\" is registered"),
              std::string::npos);
  }
  EXPECT_EQ(KRVStandInFacets::Find("KRVIMBXSet"), platforms);
}

}  // namespace
