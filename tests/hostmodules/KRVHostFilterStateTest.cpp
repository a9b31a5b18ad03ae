/*
 * Sets up filters, a current chain and a committed chain, then checks that one read copies them
 * all into a state object. The filters live in static data of their class, so the fixture empties
 * it after the test. The first read covers the empty case, where registry and chain stay unset.
 */
#include <gtest/gtest.h>

#include "KRVComponentBase.h"
#include "KRVDisplaySceneTest.h"
#include "KRVHostFilterState.h"
#include "KRVIMBXNameServices.h"
#include "KRVTPSFilter.h"

// What the report shows of the library's filters: the registry in order of construction with
// each filter's parameters, the current and committed chains by name, the serial counter; none
// of it journaled.
namespace {

class HostFilterStateTest : public KRVDisplaySceneTest {
 protected:
  void TearDown() override {
    // Runs before the scene is torn down, since a filter can refer to scene objects, and keeps
    // filters from reaching the next test.
    KRVTPSFilter::DeleteAllFilters();
    KRVDisplaySceneTest::TearDown();
  }
};

TEST_F(HostFilterStateTest, ReadsTheRegistryTheChainsAndTheCounterWithoutJournaling) {
  KRVHostFilterState state;
  KRVHostReadFilters(state);
  EXPECT_FALSE(state._Registry);
  EXPECT_FALSE(state._Chain);

  Scene().AddPart("", "Part1");
  Scene().AddSet("Part1", "Set.1");
  KRVListValKRVBaseUnknown_var features;
  features.Append(Var("Part1/Set.1"));
  unsigned int red[3] = {255, 0, 0};
  auto* type = new KRVTPSFilter(ChoiceType, "Flatness", 0.0, {}, 1, red, FilterModeUnion);
  // Passes no color, so its entry must come back with _Color unset rather than black.
  auto* feature = new KRVTPSFilter(ChoiceFeat, "", 0.0, features, 0, nullptr, FilterModeRefine);
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(type);
  auto* committed = new KRVRawCollPV;
  // The copy registers itself as a filter of its own. With type and feature that makes three
  // entries, the copy last at index 2.
  committed->Append(new KRVTPSFilter(type));
  KRVIMBXNameServices* names = nullptr;
  ASSERT_EQ(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &names), S_OK);
  names->SetFilterList(committed);
  names->Release();
  // Cleared just before the read, so an entry found afterwards can only come from the read itself.
  KRVJournal::Clear();

  KRVHostReadFilters(state);
  EXPECT_TRUE(KRVJournal::Entries().empty());
  ASSERT_TRUE(state._Registry);
  ASSERT_EQ(state._Registry->size(), 3u);
  const KRVHostFilterState::Filter& first = (*state._Registry)[0];
  EXPECT_EQ(first._Name, type->_Name.Std());
  EXPECT_EQ(first._Choice, ChoiceType);
  EXPECT_EQ(first._Detail, "Flatness");
  EXPECT_EQ(first._Group, 1);
  EXPECT_EQ(first._Mode, FilterModeUnion);
  EXPECT_EQ(first._Color, (std::array<unsigned int, 3>{255, 0, 0}));
  const KRVHostFilterState::Filter& second = (*state._Registry)[1];
  EXPECT_FALSE(second._Color);
  ASSERT_EQ(second._Features.size(), 1u);
  EXPECT_EQ(second._Features[0].get(), Var("Part1/Set.1").get());
  EXPECT_EQ(state._Chain, (std::vector<std::string>{type->_Name.Std()}));
  // The committed chain must name the copy at index 2, not type, which is in the current chain.
  EXPECT_EQ(state._Committed, (std::vector<std::string>{(*state._Registry)[2]._Name}));
  EXPECT_EQ(state._Made, KRVTPSFilter::NB_DE_FILTRES_TOTAL);
  delete feature;
}

}  // namespace
