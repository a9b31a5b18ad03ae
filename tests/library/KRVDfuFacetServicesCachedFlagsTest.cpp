// The display services cache two answers for the life of the process: the refinement flag and
// whether the host runs below the phase-2 UI level. Each test here runs its body in a fresh
// process, so the flags start uncomputed whatever ran before.
#include <gtest/gtest.h>

#include <string>

#include "KRVAfrUILevelManager.h"
#include "KRVDfuFacetServices.h"
#include "KRVEnvironment.h"
#include "KRVFreshProcess.h"
#include "KRVFrmHostMode.h"
#include "KRVJournal.h"
#include "KRVStandInScene.h"

namespace {

using Services = KRVDfuFacetServices;
using Checks = KRVFreshProcessChecks;

// Joins the object names with commas in list order, so one string compare checks content, order
// and duplicates at once. The separator goes in front of a name once the string holds something:
// two sets give "Set.1,Set.2", an empty list gives "".
std::string Names(const KRVListValKRVBaseUnknown_var& list) {
  std::string names;
  for (const KRVBaseUnknown_var& item : list)
    names += (names.empty() ? "" : ",") + KRVStandInScene::NameOf(item);
  return names;
}

// Writes each journal entry as object, blank, arguments and a closing semicolon, so the expected
// strings need the last semicolon too. An empty result means the operation was not journalled at
// all.
std::string JournalOf(const char* operation) {
  std::string lines;
  for (const KRVJournal::Entry& e : KRVJournal::Of(operation))
    lines += e._Object + " " + e._Arguments + ";";
  return lines;
}

// A product holding a set and a part with two sets.
void Build(KRVStandInScene& s) {
  s.AddProduct("", "Root");
  s.AddSet("Root", "RootSet");
  s.AddPart("Root", "Part1");
  s.AddSet("Root/Part1", "Set.1");
  s.AddSet("Root/Part1", "Set.2");
  s.AddPart("", "Lone");
}

TEST(KRVDfuPhase2LevelDeathTest, AtPhase2SetsComeFromTheNavigationToolboxForTheProcess) {
  KRVInFreshProcess([](Checks& check) {
    // Has to precede the first service call, which reads the level and fixes it for the rest of
    // the process.
    KRVAfrUILevelManager::SetPhase2UILevel(true);
    {
      // The block ends the life of the scene, the lists and the PLM handle before the live objects
      // are counted; with them still in scope the count could not be 0.
      KRVStandInScene scene;
      Build(scene);
      KRVListValKRVBaseUnknown_var sets;
      check(Services::ListAllSets(scene.Find("Root"), sets, true) == S_OK, "ListAllSets");
      check(Names(sets) == "RootSet,Set.1,Set.2", "all sets below the root: " + Names(sets));
      check(Services::ListDirectSets(scene.Find("Root/Part1"), sets, false) == S_OK,
            "ListDirectSets");
      check(Names(sets) == "Set.1,Set.2", "direct sets: " + Names(sets));
      // The level is read once: switching it off later changes nothing.
      KRVAfrUILevelManager::SetPhase2UILevel(false);
      // Comes after the level was switched off, yet the third toolbox entry expected below belongs
      // to this call.
      check(Services::ListDirectSets(scene.Find("Root"), sets, true) == S_OK, "ListDirectSets");
      check(Names(sets) == "RootSet", "direct sets of the root: " + Names(sets));
      // ListAllSets reaches the toolbox with scope 1 and ListDirectSets with scope 0, while the
      // caller's last argument passes through as setOption.
      check(JournalOf("GetAnnotSetsFromCtx") ==
                "Root scope=1,setOption=true;Part1 scope=0,setOption=false;"
                "Root scope=0,setOption=true;",
            "toolbox calls: " + JournalOf("GetAnnotSetsFromCtx"));
      check(JournalOf("ListSets").empty(), "set managers asked: " + JournalOf("ListSets"));

      // A part whose linkable component finds nothing is no PLM object at phase 2, not even
      // under a product occurrence.
      KRVBaseUnknown_var plm;
      check(Services::GetPLMObject(scene.MakePath("Lone"), plm) == S_FALSE && !plm,
            "GetPLMObject of an unlinked part");
      check(Services::GetPLMObject(scene.MakePath("Root/Part1"), plm) == S_FALSE && !plm,
            "GetPLMObject of an unlinked part under a product");
      check(scene.SetUIActivePath("Lone") == S_OK, "SetUIActivePath");
      check(Services::GetRootPLMObject(scene.Editor(), plm) == S_FALSE && !plm,
            "GetRootPLMObject of an unlinked part");
      // Only the link differs from the first query for Lone, so the S_FALSE there came from the
      // missing link and not from the path.
      scene.LinkPLMObject("Lone", "Root");
      check(Services::GetPLMObject(scene.MakePath("Lone"), plm) == S_OK &&
                KRVStandInScene::NameOf(plm) == "Root",
            "GetPLMObject of a linked part");
    }
    check(KRVLiveObjectCount() == 0, "host objects leaked");
  });
}

TEST(KRVDfuPhase2LevelDeathTest, BelowPhase2TheFirstAnswerStaysToo) {
  KRVInFreshProcess([](Checks& check) {
    KRVAfrUILevelManager::SetPhase2UILevel(false);
    {
      KRVStandInScene scene;
      Build(scene);
      KRVListValKRVBaseUnknown_var sets;
      // The first call fixes the answer at "below phase 2"; the same call after the switch has to
      // take the same way.
      Services::ListAllSets(scene.Find("Root/Part1"), sets, false);
      KRVAfrUILevelManager::SetPhase2UILevel(true);
      Services::ListAllSets(scene.Find("Root/Part1"), sets, false);
      check(Names(sets) == "Set.1,Set.2", "sets of the part: " + Names(sets));
      check(JournalOf("GetAnnotSetsFromCtx").empty(), "the toolbox was asked");
      // Two entries for two calls: the level is remembered, but the set manager is asked again for
      // the sets each time.
      check(JournalOf("ListSets") == "Part1 1,0,0,0;Part1 1,0,0,0;", JournalOf("ListSets"));
      KRVBaseUnknown_var plm;
      // Lone has no link here either. Phase 2 answers S_FALSE for such a part, while below it the
      // part stands for itself.
      check(Services::GetPLMObject(scene.MakePath("Lone"), plm) == S_OK &&
                KRVStandInScene::NameOf(plm) == "Lone",
            "the linkable object itself below phase 2");
    }
    check(KRVLiveObjectCount() == 0, "host objects leaked");
  });
}

struct RefinementCase {
  const char* name;
  KRVFrmHostMode::Mode mode;
  std::vector<const char*> variables;  // set, with an empty value: only presence counts
  bool active;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in failure
// messages instead of the bytes of the struct.
void PrintTo(const RefinementCase& c, std::ostream* os) {
  *os << c.name;
}

class KRVDfuRefinementDeathTest : public ::testing::TestWithParam<RefinementCase> {};

TEST_P(KRVDfuRefinementDeathTest, DecidedByEnvironmentAndHostMode) {
  const RefinementCase c = GetParam();
  KRVInFreshProcess([&c](Checks& check) {
    KRVEnvironment::Clear();
    for (const char* variable : c.variables) KRVEnvironment::Set(variable, "");
    KRVFrmHostMode::Set(c.mode);
    check(Services::IsRefinementDevActive() == c.active, "first answer");
    check(Services::IsRefinementDevActive() == c.active, "cached answer");
  });
}

using Mode = KRVFrmHostMode::Mode;
// In Standard mode the flag is on unless KRV_NLU_LA is present. ProductNavigation3D needs
// REFINE_ON and UWP, and with them either KRV_LIU_LA or both KRV_LMBX_BF_LA and KRV_MBX_R2013_UWP;
// KRV_NLU_LA does not count there. The viewer modes stay off, ViewerPlayerLite even with variables
// that switch ProductNavigation3D on.
const RefinementCase kRefinements[] = {
    {.name = "StandardByDefault", .mode = Mode::Standard, .variables = {}, .active = true},
    {.name = "StandardSwitchedOff",
     .mode = Mode::Standard,
     .variables = {"KRV_NLU_LA"},
     .active = false},
    {.name = "ProductNavigationByDefault",
     .mode = Mode::ProductNavigation3D,
     .variables = {},
     .active = false},
    {.name = "ProductNavigationWithLIU",
     .mode = Mode::ProductNavigation3D,
     .variables = {"REFINE_ON", "KRV_LIU_LA", "UWP"},
     .active = true},
    {.name = "ProductNavigationWithBothMBXVariables",
     .mode = Mode::ProductNavigation3D,
     .variables = {"REFINE_ON", "KRV_LMBX_BF_LA", "KRV_MBX_R2013_UWP", "UWP"},
     .active = true},
    {.name = "ProductNavigationWithOneMBXVariable",
     .mode = Mode::ProductNavigation3D,
     .variables = {"REFINE_ON", "KRV_LMBX_BF_LA", "UWP"},
     .active = false},
    {.name = "ProductNavigationWithoutUWP",
     .mode = Mode::ProductNavigation3D,
     .variables = {"REFINE_ON", "KRV_LIU_LA"},
     .active = false},
    {.name = "ProductNavigationWithoutRefineOn",
     .mode = Mode::ProductNavigation3D,
     .variables = {"KRV_LIU_LA", "UWP"},
     .active = false},
    {.name = "ProductNavigationOverridesTheSwitch",
     .mode = Mode::ProductNavigation3D,
     .variables = {"KRV_NLU_LA", "REFINE_ON", "KRV_LIU_LA", "UWP"},
     .active = true},
    {.name = "ViewerPlayer", .mode = Mode::ViewerPlayer, .variables = {}, .active = false},
    {.name = "ViewerPlayerLite",
     .mode = Mode::ViewerPlayerLite,
     .variables = {"REFINE_ON", "KRV_LIU_LA", "UWP"},
     .active = false},
};

INSTANTIATE_TEST_SUITE_P(Cases, KRVDfuRefinementDeathTest, ::testing::ValuesIn(kRefinements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KRVDfuRefinementFlagDeathTest, KeepsItsFirstAnswerWhenTheEnvironmentChanges) {
  KRVInFreshProcess([](Checks& check) {
    KRVEnvironment::Clear();
    KRVFrmHostMode::Set(Mode::Standard);
    check(Services::IsRefinementDevActive(), "first answer");
    // Either change alone would turn a fresh answer to false, as the table shows for KRV_NLU_LA in
    // Standard mode and for ViewerPlayer.
    KRVEnvironment::Set("KRV_NLU_LA", "1");
    KRVFrmHostMode::Set(Mode::ViewerPlayer);
    check(Services::IsRefinementDevActive(), "answer after the environment changed");
    KRVFrmHostMode::Set(Mode::Standard);
  });
}

}  // namespace
