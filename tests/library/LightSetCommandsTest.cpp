// The five light-set display commands. The enable and disable commands take the refinement
// switch of the display services, which the library reads once per process: each case runs in
// a fresh process, with the switch as the case sets it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "KRVEnvironment.h"
#include "KRVFreshProcess.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmUndoStack.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInScene.h"
#include "KRVStateCommand.h"
#include "KRVSysLog.h"
#include "KRVTPSUpdateManager.h"

namespace {

using Strings = std::vector<std::string>;

// The defaults describe a plain run: no selection, no pick, the update manager present and all the
// modes off. A case names only what differs from that.
struct LightSetCase {
  const char* _Name;
  const char* _Command;
  // The current selection when the command starts, and what is picked when it waits.
  Strings _Select = {};
  // Null means that the command must finish without waiting, on the selection alone.
  const char* _Pick = nullptr;
  bool _Refinement = false;
  bool _Manager = true;
  bool _LightMode = false, _Balloons = false, _FullHighlight = false;
  // The host-service calls, as "Operation Object Arguments", then what is off after the command.
  Strings _Calls = {};
  // Both lists give the state after the command and not the changes. LOff is off and L.2 is hidden
  // from the start, so they appear unless the command turns them on. The names come in the order
  // in which the scene returns its objects.
  Strings _Disabled = {};
  Strings _Hidden = {};
};

void PrintTo(const LightSetCase& c, std::ostream* os) {
  *os << c._Name;
}

// Root holds the light set LSet (L.2 hidden), the disabled light set LOff, an ordinary set with
// an annotation, and three sets whose only member is a light set of its own kind: an
// annotation, a view, a note. Stray is a light set that names no set.
void Build(KRVStandInScene& s) {
  // A new light set or annotation here also enters the expected lists of the cases, since commands
  // such as HideAll reach beyond the selected set.
  s.AddProduct("", "Root");
  s.AddLightSet("Root", "LSet");
  s.AddAnnotation("Root/LSet", "L.1");
  // A show attribute of 1 means hidden, which is also how the test collects the hidden objects at
  // the end.
  s.AddAnnotation("Root/LSet", "L.2")->SetShowAttr(1);
  s.AddLightSet("Root", "LOff", false);
  s.AddAnnotation("Root/LOff", "M.1");
  s.AddSet("Root", "Set.1");
  s.AddAnnotation("Root/Set.1", "A.1");
  s.AddSet("Root", "Set.2");
  s.AddAnnotation("Root/Set.2", "LA")->AddFacet("KRVITPSLightSet");
  s.AddSet("Root", "Set.3");
  s.AddView("Root/Set.3", "LV")->AddFacet("KRVITPSLightSet");
  s.AddSet("Root", "Set.4");
  s.AddNote("Root/Set.4", "LN")->AddFacet("KRVITPSLightSet");
  // Placed directly under Root, so a command can pick it but finds no set to act on.
  s.AddObject("Root", "Stray", "KRVTPSLightSet", {"KRVITPSLightSet"});
}

std::string Describe(const Strings& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n    " + line;
  return text.empty() ? " (none)" : text;
}

// Keeps only the listed operations, in journal order, so a call made twice or in the wrong order
// changes the result. An entry without arguments gets no trailing blank.
Strings Calls() {
  Strings lines;
  for (const KRVJournal::Entry& e : KRVJournal::Entries())
    for (const char* op : {"SetSetDisplay", "RefreshSetDisplay", "ListSets", "SetDisplayEnabled",
                           "HideAll", "Show", "ShowAll"})
      if (e._Operation == op)
        lines.push_back(e._Operation + " " + e._Object +
                        (e._Arguments.empty() ? "" : " " + e._Arguments));
  return lines;
}

// GoogleTest runs suites whose names end in DeathTest before the others, which suits a test that
// starts new processes.
class LightSetCommandsDeathTest : public ::testing::TestWithParam<LightSetCase> {};

TEST_P(LightSetCommandsDeathTest, ActsOnceOnTheSetThePickLeadsTo) {
  const LightSetCase c = GetParam();
  KRVInFreshProcess([&c](KRVFreshProcessChecks& check) {
    KRVPlatformReset::Run();
    // The switch has to be set before anything in the new process asks for it, because it is read
    // only once. Setting the variable turns the refinement off.
    if (!c._Refinement) KRVEnvironment::Set("KRV_NLU_LA", "1");
    {
      // The scene, the selection and the session live inside this block, so they are gone before
      // the live objects are counted at the end.
      KRVStandInScene scene;
      Build(scene);
      KRVStandInMBXPLMServices::SetFlags(c._LightMode, c._FullHighlight);
      KRVStandInMBXPLMServices::SetBalloonsActivated(c._Balloons);
      if (c._Manager) KRVTPSUpdateManager::CreateUpdateManager();
      std::vector<KRVBaseUnknown_var> selection;
      for (const std::string& path : c._Select) selection.emplace_back(scene.MakePath(path).get());
      scene.Editor()->GetCSO()->SetElements(selection);
      // Whatever building and selecting wrote into the journal is dropped here, so the calls
      // compared below come from the command alone.
      KRVJournal::Clear();
      {
        KRVFrmCommandSession session;
        check(session.StartCommand(c._Command) == S_OK, "the command starts");
        if (c._Pick) {
          check(session.IsWaitingForPick(), "the command waits for a pick");
          check(session.Pick(scene.MakePath(c._Pick).get()) == S_OK, "the pick is taken");
        }
        check(!session.GetRunningCommand(), "the command ended");
        // Read while the session still exists, so nothing that its end may call is counted.
        const Strings calls = Calls();
        check(calls == c._Calls, "calls:" + Describe(calls) + "\n  expected:" + Describe(c._Calls));
      }
      Strings disabled, hidden;
      for (const KRVStandInObject_var& object : scene.Objects()) {
        if (object->HasFacet("KRVIMBXSetVisuForDisplay") && !object->DisplayEnabled())
          disabled.push_back(object->Name());
        if (object->HasFacet("KRVIVisProperties") && object->ShowAttr() == 1)
          hidden.push_back(object->Name());
      }
      check(disabled == c._Disabled, "sets off:" + Describe(disabled));
      check(hidden == c._Hidden, "objects hidden:" + Describe(hidden));
      check(KRVSysLog::Entries().empty(), "no diagnostics");
      // The manager goes before the scene is destroyed. The call is made in the cases without a
      // manager too.
      KRVTPSUpdateManager::RemoveUpdateManager();
    }
    KRVPlatformReset::Run();
    check(KRVLiveObjectCount() == 0, "host objects leaked");
  });
}

// The update manager rebuilds its lists after the standard path: its listing of the sets.
const char* const kRebuild = "ListSets TPS 60 0";

// The cases fall into three groups. Enable and disable find the set from a member, a view, a note
// or the set itself, and their first number after the set name is 1 for on and 0 for off. A
// selection or pick without a usable set gives no call at all. In light mode the commands act only
// when balloons or full highlight are on. HideAll with LSet selected hides M.1 of LOff as well,
// while A.1 in the ordinary set stays visible.
const LightSetCase kCases[] = {
    {._Name = "DisableTakesAPreselectedLightAnnotationsSetUnpicked",
     ._Command = "KRVTPSCmdDisableDisplay",
     ._Select = {"Root/LSet/L.1"},
     ._Calls = {"SetSetDisplay TPS 60 LSet,0,1,0", "RefreshSetDisplay TPS 60 LSet,1",
                "RefreshSetDisplay TPS 60 LSet,0", kRebuild},
     ._Disabled = {"LSet", "LOff"},
     ._Hidden = {"L.2"}},
    {._Name = "EnableWaitsForAPickOfALightSet",
     ._Command = "KRVTPSCmdEnableDisplay",
     ._Pick = "Root/LOff",
     ._Calls = {"SetSetDisplay TPS 60 LOff,1,1,0", "RefreshSetDisplay TPS 60 LOff,1",
                "RefreshSetDisplay TPS 60 LOff,0", kRebuild},
     ._Hidden = {"L.2"}},
    {._Name = "WithRefinementEnableGoesThroughTheDisplayServicesAlone",
     ._Command = "KRVTPSCmdEnableDisplay",
     ._Select = {"Root/LOff"},
     ._Refinement = true,
     ._Calls = {"SetDisplayEnabled LOff true"},
     ._Hidden = {"L.2"}},
    {._Name = "WithoutTheUpdateManagerDisableChangesNothingAndEnds",
     ._Command = "KRVTPSCmdDisableDisplay",
     ._Select = {"Root/LSet"},
     ._Manager = false,
     ._Disabled = {"LOff"},
     ._Hidden = {"L.2"}},
    {._Name = "OnlyTheFirstSelectedElementCounts",
     ._Command = "KRVTPSCmdDisableDisplay",
     ._Select = {"Root/Set.2/LA", "Root/LSet"},
     ._Calls = {"SetSetDisplay TPS 60 Set.2,0,1,0", "RefreshSetDisplay TPS 60 Set.2,1",
                "RefreshSetDisplay TPS 60 Set.2,0", kRebuild},
     ._Disabled = {"LOff", "Set.2"},
     ._Hidden = {"L.2"}},
    {._Name = "AViewGivesItsSet",
     ._Command = "KRVTPSCmdDisableDisplay",
     ._Select = {"Root/Set.3/LV"},
     ._Calls = {"SetSetDisplay TPS 60 Set.3,0,1,0", "RefreshSetDisplay TPS 60 Set.3,1",
                "RefreshSetDisplay TPS 60 Set.3,0", kRebuild},
     ._Disabled = {"LOff", "Set.3"},
     ._Hidden = {"L.2"}},
    {._Name = "ANoteGivesItsSet",
     ._Command = "KRVTPSCmdDisableDisplay",
     ._Select = {"Root/Set.4/LN"},
     ._Calls = {"SetSetDisplay TPS 60 Set.4,0,1,0", "RefreshSetDisplay TPS 60 Set.4,1",
                "RefreshSetDisplay TPS 60 Set.4,0", kRebuild},
     ._Disabled = {"LOff", "Set.4"},
     ._Hidden = {"L.2"}},
    {._Name = "APickThatLeadsToNoSetEndsTheCommand",
     ._Command = "KRVTPSCmdShowAll",
     ._Pick = "Root/Stray",
     ._Disabled = {"LOff"},
     ._Hidden = {"L.2"}},
    {._Name = "APreselectionWithoutALightSetEndsTheCommand",
     ._Command = "KRVTPSCmdHideAll",
     ._Select = {"Root/Set.1/A.1"},
     ._Disabled = {"LOff"},
     ._Hidden = {"L.2"}},
    {._Name = "InLightModeWithoutBalloonsOrFullHighlightNothingHappens",
     ._Command = "KRVTPSCmdDisableDisplay",
     ._Select = {"Root/LSet"},
     ._LightMode = true,
     ._Disabled = {"LOff"},
     ._Hidden = {"L.2"}},
    {._Name = "InLightModeTheGateHoldsForEveryCommand",
     ._Command = "KRVTPSCmdShowAll",
     ._Select = {"Root/LSet"},
     ._LightMode = true,
     ._Disabled = {"LOff"},
     ._Hidden = {"L.2"}},
    {._Name = "InLightModeBalloonsOpenTheGate",
     ._Command = "KRVTPSCmdShowAll",
     ._Select = {"Root/LSet"},
     ._LightMode = true,
     ._Balloons = true,
     ._Calls = {"ShowAll MBX 71 1"},
     ._Disabled = {"LOff"}},
    {._Name = "InLightModeFullHighlightOpensTheGate",
     ._Command = "KRVTPSCmdHideAll",
     ._Select = {"Root/LSet"},
     ._LightMode = true,
     ._FullHighlight = true,
     ._Calls = {"HideAll MBX 71 2"},
     ._Disabled = {"LOff"},
     ._Hidden = {"L.1", "L.2", "M.1"}},
    {._Name = "ShowAllIsCalledOnceWhateverTheSetHolds",
     ._Command = "KRVTPSCmdShowAll",
     ._Pick = "Root/LOff/M.1",
     ._Calls = {"ShowAll MBX 71 1"},
     ._Disabled = {"LOff"}},
    {._Name = "ShowShowsWhatIsSelected",
     ._Command = "KRVTPSCmdShow",
     ._Select = {"Root/LSet/L.2"},
     ._Calls = {"Show MBX 71 1"},
     ._Disabled = {"LOff"}},
};

INSTANTIATE_TEST_SUITE_P(Family, LightSetCommandsDeathTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param._Name); });

}  // namespace
