/*
 * Puts one selection scenario through the header check for each table row and compares the number
 * of runs with what the row allows. A row decides whether a set display controller exists and
 * which names it knows, then sets the current workbench and workshop; the header is made and the
 * flatness selected after that. Controller, context and journal are reached through static calls,
 * so the fixture removes the controller after each row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "KRVCheckHeaderSceneTest.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVStandInMBXPLMServices.h"

namespace {

// In refinement mode a relevant header still leaves alone, outside light mode, a place where
// neither the workbench nor the workshop is one the set display controller shows sets in.
struct ExclusionCase {
  const char* _Name;
  std::vector<const char*> _Registered;  // with the set display controller; none: no controller
  const char* _Workbench;
  const char* _Workshop;  // the header's too
  bool _Light;
  bool _Runs;
};

void PrintTo(const ExclusionCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVDfuHeaderCheckCSOExclusionTest : public KRVDfuHeaderCheckCSOTest,
                                          public ::testing::WithParamInterface<ExclusionCase> {
 protected:
  void TearDown() override {
    _pHeader = nullptr;
    KRVDfuAnnotationSetDisplayController::Remove();
    KRVDfuHeaderCheckCSOTest::TearDown();
  }
};

// In the last row PrtWks is registered, but the current pair is DrwWks and KRV2DLMainWks, so
// neither name matches and 0 runs are expected.
const ExclusionCase kExclusionCases[] = {
    {"WithoutTheSetDisplayController", {}, "PrtWks", "FTAWorkshop", false, false},
    {"InLightMode", {}, "PrtWks", "FTAWorkshop", true, true},
    {"TheWorkshopRegistered", {"FTAWorkshop"}, "PrtWks", "FTAWorkshop", false, true},
    {"TheWorkbenchRegistered", {"PrtWks"}, "PrtWks", "FTAWorkshop", false, true},
    {"NeitherRegistered", {"AsmWks"}, "PrtWks", "FTAWorkshop", false, false},
    {"ALayoutWorkshopIsExcluded", {"PrtWks"}, "DrwWks", "KRV2DLMainWks", false, false},
};

TEST_P(KRVDfuHeaderCheckCSOExclusionTest, LeavesAloneWhereNoSetsAreShown) {
  const ExclusionCase& c = GetParam();
  KRVStandInMBXPLMServices::SetFlags(c._Light, false);
  // An empty list means that no controller is created at all, unlike NeitherRegistered, where one
  // exists but knows just AsmWks.
  if (!c._Registered.empty()) {
    auto held = KRVBaseUnknown_var::Adopt(KRVDfuAnnotationSetDisplayController::Create());
    KRVI3DMAnnotSetDisplayCtrl_var controller(held.get());
    ASSERT_TRUE(controller);
    for (const char* name : c._Registered) controller->AddWorkshop(name);
  }
  KRVFrmContext::SetWorkbench(c._Workbench);
  KRVFrmContext::SetWorkshop(c._Workshop);
  KRVJournal::Clear();
  MakeHeader(c._Workshop);
  SelectFlatness();
  EXPECT_EQ(Runs(), c._Runs ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Refinement, KRVDfuHeaderCheckCSOExclusionTest,
                         ::testing::ValuesIn(kExclusionCases),
                         [](const auto& info) { return std::string(info.param._Name); });

}  // namespace
