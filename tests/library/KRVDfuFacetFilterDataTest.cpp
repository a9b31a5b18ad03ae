/*
 * Checks a record of facet filter settings that loads itself from a settings repository when
 * constructed and saves itself when destroyed. Tests therefore prepare the repository and the
 * services component before they build the record, and end its scope before they look at the saved
 * keys. Each tolerance bound exists in two forms: the raw value with its operator, which is what
 * gets stored, and a converted length and angle, worked out by the services component. Missing
 * surroundings are reported as diagnostics and leave usable defaults.
 */
#include <gtest/gtest.h>

#include "KRVDfuFacetFilterData.h"
#include "KRVDisplaySceneTest.h"
#include "KRVSettingRepository.h"
#include "KRVStandInMBXServices.h"

namespace {

// The values start at -1 so that a 0.0 read back is known to come from the getters.
struct Bounds {
  bool minSet = false, maxSet = false;
  double lengthMin = -1, lengthMax = -1, angleMin = -1, angleMax = -1;
};

Bounds Read(KRVDfuFacetFilterData& data) {
  Bounds b;
  data.AreToleranceValuesSet(b.minSet, b.maxSet);
  data.GetLengthToleranceValues(b.lengthMin, b.lengthMax);
  data.GetAngularToleranceValues(b.angleMin, b.angleMax);
  return b;
}

using FilterData = KRVVar<KRVDfuFacetFilterData>;
// Construction reads the settings and converts the bounds, so keys, conversion factors and a
// removed component must be in place before this call.
FilterData MakeFilterData() {
  return FilterData::Adopt(new KRVDfuFacetFilterData);
}

class KRVDfuFacetFilterDataTest : public KRVDisplaySceneTest {
 protected:
  // Tests that need the repository to be missing simply do not call this. A repeated call keeps
  // the keys written before, which the conversion test relies on.
  KRVSettingRepository& Repository() {
    return KRVSysPreferenceRepository::Create("KRVDfuMBXFacets");
  }
};

TEST_F(KRVDfuFacetFilterDataTest, WithoutRepositoryKeepsBuiltInValuesAndStillFreesBounds) {
  FilterData data = MakeFilterData();
  EXPECT_EQ(Diagnostics(), 1u) << "the missing repository is reported";
  EXPECT_FALSE(data->_FilterFlag || data->_FilterOnDefaultAnnotation ||
               data->_FilterOnToleranceValue);
  KRVPropertyOperator opeMin{}, opeMax{};
  // A non-null marker that is never dereferenced: it shows that the getter itself writes null for
  // a bound that is not set.
  double* min = reinterpret_cast<double*>(1);
  double* max = reinterpret_cast<double*>(1);
  data->GetToleranceValues(opeMin, min, opeMax, max);
  // The built-in lower operator differs from the one used when a repository exists but lacks the
  // key, which is KRVPropertyGreaterOrEqual.
  EXPECT_EQ(opeMin, KRVPropertyLessOrEqual);
  EXPECT_EQ(opeMax, KRVPropertyLessOrEqual);
  EXPECT_EQ(min, nullptr);
  EXPECT_EQ(max, nullptr);
  Bounds b = Read(*data);
  EXPECT_FALSE(b.minSet || b.maxSet);
  EXPECT_EQ(b.lengthMin, 0.0);
  EXPECT_EQ(b.angleMax, 0.0);

  double low = 0.1, high = 0.2;
  ASSERT_EQ(data->SetToleranceValues(KRVPropertyGreater, &low, KRVPropertyLess, &high), S_OK);
  // Drops the report made by the constructor, so the count below covers only the destruction.
  KRVSysLog::Clear();
  data = nullptr;  // the sanitizer build proves both bounds are freed
  EXPECT_EQ(Diagnostics(), 1u) << "the skipped save is reported";
  EXPECT_TRUE(Journal({"WriteSetting"}).empty());
}

TEST_F(KRVDfuFacetFilterDataTest, SettingsRoundTripThroughTheRepositoryInKeyOrder) {
  Repository();
  {
    FilterData data = MakeFilterData();
    // An existing but empty repository is no fault: absent keys take their defaults without a
    // report.
    EXPECT_EQ(Diagnostics(), 0u);
    KRVPropertyOperator opeMin{}, opeMax{};
    double *min = nullptr, *max = nullptr;
    data->GetToleranceValues(opeMin, min, opeMax, max);
    EXPECT_EQ(opeMin, KRVPropertyGreaterOrEqual) << "default of an absent key";
    EXPECT_EQ(opeMax, KRVPropertyLessOrEqual);
    EXPECT_EQ(min, nullptr);
    double low = 0.05, high = 0.25;
    ASSERT_EQ(data->SetToleranceValues(KRVPropertyGreater, &low, KRVPropertyLess, &high), S_OK);
    low = 99.0;  // the record keeps its own copy
  }
  // The save happens when the block ends. Operators are stored as their enumerator numbers, here 4
  // for KRVPropertyGreater and 2 for KRVPropertyLess, so renumbering them would change the meaning
  // of settings already saved. The minimum is 0.05, not affected by the later change of low to 99.
  EXPECT_EQ(Journal({"WriteSetting"}),
            (Strings{"WriteSetting KRVDfuMBXFacets FilterOnTolOpeMin=4",
                     "WriteSetting KRVDfuMBXFacets FilterOnTolOpeMax=2",
                     "WriteSetting KRVDfuMBXFacets FilterOnTolValMinSet=1",
                     "WriteSetting KRVDfuMBXFacets FilterOnTolValMin=0.05",
                     "WriteSetting KRVDfuMBXFacets FilterOnTolValMaxSet=1",
                     "WriteSetting KRVDfuMBXFacets FilterOnTolValMax=0.25"}));

  FilterData again = MakeFilterData();
  KRVPropertyOperator opeMin{}, opeMax{};
  double *min = nullptr, *max = nullptr;
  again->GetToleranceValues(opeMin, min, opeMax, max);
  EXPECT_EQ(opeMin, KRVPropertyGreater);
  EXPECT_EQ(opeMax, KRVPropertyLess);
  ASSERT_TRUE(min && max);
  EXPECT_DOUBLE_EQ(*min, 0.05);
  EXPECT_DOUBLE_EQ(*max, 0.25);
  // GetToleranceValues hands out copies that the caller owns and must delete.
  delete min;
  delete max;
  Bounds b = Read(*again);
  EXPECT_TRUE(b.minSet && b.maxSet);
  // No conversion factors were set in this test, so the converted bounds equal the raw ones.
  EXPECT_DOUBLE_EQ(b.lengthMin, 0.05);
  EXPECT_DOUBLE_EQ(b.angleMax, 0.25);
}

// The Set flag decides whether a value key counts: 0.3 is stored for the minimum, but its flag is
// 0, so the bound stays unset and reads 0.0.
TEST_F(KRVDfuFacetFilterDataTest, StaleValueKeysAreIgnoredAndLeftInPlace) {
  KRVSettingRepository& repository = Repository();
  repository.WriteSetting("FilterOnTolValMinSet", 0);
  repository.WriteSetting("FilterOnTolValMin", 0.3);
  repository.WriteSetting("FilterOnTolValMaxSet", 1);
  repository.WriteSetting("FilterOnTolValMax", 0.7);
  {
    FilterData data = MakeFilterData();
    Bounds b = Read(*data);
    EXPECT_FALSE(b.minSet);
    EXPECT_TRUE(b.maxSet);
    EXPECT_EQ(b.lengthMin, 0.0);
    EXPECT_DOUBLE_EQ(b.lengthMax, 0.7);
    // A null pointer clears a bound. Saving at the end of the block then writes the flag as 0 but
    // leaves the old 0.7 under its value key.
    ASSERT_EQ(data->SetToleranceValues(KRVPropertyEqual, nullptr, KRVPropertyEqual, nullptr), S_OK);
  }
  double value = 0.0;
  int set = -1;
  EXPECT_EQ(repository.ReadSetting("FilterOnTolValMin", value), 1);
  EXPECT_DOUBLE_EQ(value, 0.3);
  EXPECT_EQ(repository.ReadSetting("FilterOnTolValMax", value), 1);
  EXPECT_DOUBLE_EQ(value, 0.7) << "a cleared bound's value key is not rewritten";
  EXPECT_EQ(repository.ReadSetting("FilterOnTolValMaxSet", set), 1);
  EXPECT_EQ(set, 0);
}

TEST_F(KRVDfuFacetFilterDataTest, BoundsAreConvertedThroughTheServicesComponent) {
  Repository().WriteSetting("FilterOnTolValMinSet", 1);
  Repository().WriteSetting("FilterOnTolValMin", 2.0);
  // Factors for length and angle: the stored 2.0 becomes 2.0 * 10 = 20 as a length and 2.0 * 0.5 =
  // 1 as an angle.
  KRVStandInMBXServices::SetConversionFactors(10.0, 0.5);
  FilterData data = MakeFilterData();
  Bounds b = Read(*data);
  EXPECT_DOUBLE_EQ(b.lengthMin, 20.0);
  EXPECT_DOUBLE_EQ(b.angleMin, 1.0);
  EXPECT_EQ(b.lengthMax, 0.0);

  double high = 4.0;
  ASSERT_EQ(data->SetToleranceValues(KRVPropertyEqual, nullptr, KRVPropertyEqual, &high), S_OK);
  b = Read(*data);
  EXPECT_FALSE(b.minSet);
  // Setting a bound converts it at once: 4.0 gives 40 as a length and 2 as an angle, without a
  // save and reload.
  EXPECT_DOUBLE_EQ(b.lengthMax, 40.0);
  EXPECT_DOUBLE_EQ(b.angleMax, 2.0);
  // Each conversion hands over the (length, angle) pair of the lower, then of the upper bound.
  EXPECT_EQ(Journal({"ConvertToleranceValues"}),
            (Strings{"ConvertToleranceValues MBX 0 2,2", "ConvertToleranceValues MBX 0 0,0",
                     "ConvertToleranceValues MBX 0 20,1", "ConvertToleranceValues MBX 0 4,4"}));
}

TEST_F(KRVDfuFacetFilterDataTest,
       WithoutServicesComponentBoundsStayUnconvertedAndSetChangesNothing) {
  Repository().WriteSetting("FilterOnTolValMaxSet", 1);
  Repository().WriteSetting("FilterOnTolValMax", 0.5);
  // Must come before the record is built, because its constructor already asks for the component.
  Scene().RemoveComponent(KRVComponentFamily::MBX, KRVMBXServicesComponent);
  FilterData data = MakeFilterData();
  EXPECT_EQ(Diagnostics(), 1u);
  Bounds b = Read(*data);
  EXPECT_TRUE(b.maxSet) << "the stored bound is read before the component is asked for";
  // The raw 0.5 was loaded, but without a conversion the length stays at its initial 0.0.
  EXPECT_EQ(b.lengthMax, 0.0);

  double low = 0.1;
  EXPECT_EQ(data->SetToleranceValues(KRVPropertyLess, &low, KRVPropertyLess, nullptr),
            E_UNEXPECTED);
  // The log was not cleared, so this is the constructor's report plus one from the refused call.
  EXPECT_EQ(Diagnostics(), 2u);
  KRVPropertyOperator opeMin{}, opeMax{};
  double *min = nullptr, *max = nullptr;
  data->GetToleranceValues(opeMin, min, opeMax, max);
  // The refused call passed KRVPropertyLess and 0.1 for the minimum; neither arrived, and the
  // maximum loaded earlier is still 0.5.
  EXPECT_EQ(opeMin, KRVPropertyGreaterOrEqual);
  EXPECT_EQ(min, nullptr);
  ASSERT_TRUE(max);
  EXPECT_DOUBLE_EQ(*max, 0.5);
  delete max;
}

// Needs no repository, since the class name, base class and framework do not depend on the
// settings.
TEST_F(KRVDfuFacetFilterDataTest, DescribesItselfAsALibraryClass) {
  FilterData data = MakeFilterData();
  EXPECT_STREQ(data->IsA(), "KRVDfuFacetFilterData");
  EXPECT_TRUE(data->IsAKindOf("KRVBaseUnknown"));
  EXPECT_STREQ(data->GetMetaObject().Framework(), "KRVTPSBrowserUIBase");
}

}  // namespace
