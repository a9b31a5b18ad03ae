// Growth of a PLM commit with the number of set managers it brings while the annotation sets are
// shown in a registered workshop: the listener switches on the one set of each of N parts
// (10 000 and 100 000). Beside it, the floor: what switching a set on must write, each set's
// workbench-display switch, its refresh and its update, through their interfaces. The commit's
// counters give its time against the floor's ("x floor"), against the switch writes alone
// ("x switch only") and the host calls per set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "KRVApplicationFrame.h"
#include "KRVBenchFloor.h"
#include "KRVComponentRegistry.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVFrmContext.h"
#include "KRVFrmLayout.h"
#include "KRVIMBXSetVisuForDisplay.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVPLMModelerEventFilter.h"
#include "KRVPLMModelerEventProvider.h"
#include "KRVPlatformReset.h"
#include "KRVStandInScene.h"

namespace {

void BM_CommitOfSetManagers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVPlatformReset::Run();
  {
    KRVStandInScene scene;
    scene.AddProduct("", "Root");
    scene.AddPart("Root", "Current");
    scene.SetUIActivePath("Root/Current");
    KRVListValKRVBaseUnknown_var parts, sets;
    for (int i = 0; i < count; ++i) {
      const std::string part = "Root/Part." + std::to_string(i);
      scene.AddPart("Root", part.substr(5));
      scene.AddSet(part, "Set");
      parts.Append(KRVBaseUnknown_var(scene.Find(part)));
      sets.Append(KRVBaseUnknown_var(scene.Find(part + "/Set")));
    }
    auto layout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
    KRVFrmLayout::SetCurrentLayout(layout.get());
    KRVI3DMAnnotSetDisplayCtrl_var controller;
    KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
    if (!controller) std::abort();
    controller->AddWorkshop("WbA");
    KRVApplicationFrame::SwitchWorkbench("WbA");
    KRVPLMModelerEventRegister* eventRegister = KRVPLMModelerEventProvider::GetEventRegister();
    if (eventRegister->GetListeners().size() != 1) std::abort();
    const std::vector<KRVPLMModelerEvent_var> events = {KRVPLMModelerEvent_var::Adopt(
        new KRVPLMModelerEvent(KRVPLMModelerEventFilter::EntityComponent,
                               KRVPLMModelerEventFilter::ActionCreate, parts))};

    auto run = [&] { eventRegister->Commit(events); };
    // Floor: each set's writes, through its interfaces.
    auto floor = [&] {
      for (int i = sets.Size(); i >= 1; --i) {
        KRVIMBXSetVisuForDisplay_var(sets[i])->SetWorkbenchDisplay(true);
        KRVITPSVisuUpdate_var update(sets[i]);
        update->Refresh();
        update->Update(true);
      }
    };
    auto switchOnly = [&] {
      for (int i = sets.Size(); i >= 1; --i)
        KRVIMBXSetVisuForDisplay_var(sets[i])->SetWorkbenchDisplay(true);
    };
    KRVBenchReportAgainstFloor(state, run, floor, count);
    const auto [seconds, switchSeconds] = KRVBenchBestSeconds(run, switchOnly);
    state.counters["x switch only"] = seconds / switchSeconds;
    for (auto _ : state) {
      run();
      state.PauseTiming();
      KRVJournal::Clear();
      state.ResumeTiming();
    }
    state.SetComplexityN(count);
    controller = nullptr;
    KRVDfuAnnotationSetDisplayController::Remove();
    KRVFrmLayout::SetCurrentLayout(nullptr);
  }
  KRVPlatformReset::Run();
}

BENCHMARK(BM_CommitOfSetManagers)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
