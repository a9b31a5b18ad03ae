// Hiding and showing every annotation of a selected set through the hide/show-all command,
// beside a floor that makes the same show/no-show calls on the set's annotations, in one
// interaction of the frame as the command's are.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "KRVBenchFloor.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmTransaction.h"
#include "KRVFrmUndoStack.h"
#include "KRVIMBXSet.h"
#include "KRVITPSList.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVStandInScene.h"

namespace {

void BM_HideShowAllAnnotations(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  scene.AddProduct("", "Root");
  scene.AddPart("Root", "Part1");
  scene.AddSet("Root/Part1", "Set.1");
  for (int i = 0; i < count; ++i)
    scene.AddTolerance("Root/Part1/Set.1", "Flatness." + std::to_string(i), 0.01);
  scene.Editor()->GetCSO()->SetElements({KRVBaseUnknown_var(scene.MakePath("Root/Part1/Set.1"))});
  KRVBaseUnknown* set = scene.Find("Root/Part1/Set.1");
  auto session = std::make_unique<KRVFrmCommandSession>();
  int argument = 0;
  bool show = false;

  // Each run switches every annotation: hide, then show.
  auto run = [&] {
    session->StartCommand("KRVDfuHideShowAllAnnotationsCmd", show ? &argument : nullptr);
    if (session->GetRunningCommand()) std::abort();
    show = !show;
    KRVFrmUndoStack::Clear();
  };
  // Floor: the set's annotations walked and each asked to hide or show.
  auto floor = [&] {
    {
      KRVFrmTransactionScope interaction;
      KRVIMBXSet_var mbxSet(set);
      KRVITPSList* raw = nullptr;
      mbxSet->GetAnnotations(&raw);
      auto items = KRVVar<KRVITPSList>::Adopt(raw);
      unsigned int n = 0;
      items->Count(n);
      for (unsigned int i = 0; i < n; ++i) {
        KRVBaseUnknown_var item;
        items->Item(i, item.GetAddress());
        KRVITPSVisuUpdate_var(item)->ShowNoShow(!show);
      }
    }
    show = !show;
    KRVFrmUndoStack::Clear();
  };
  KRVBenchReportAgainstFloor(state, run, floor, count);
  for (auto _ : state) {
    run();
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  session.reset();
  state.SetComplexityN(count);
}

BENCHMARK(BM_HideShowAllAnnotations)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
