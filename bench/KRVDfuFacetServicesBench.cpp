// Growth of the display services with the number of annotations: listing the annotations of
// the visible sets (with duplicate removal) and switching the display of every annotation.
#include <benchmark/benchmark.h>

#include <string>

#include "KRVDfuFacetServices.h"
#include "KRVJournal.h"
#include "KRVStandInScene.h"

namespace {

constexpr int kSets = 10;

// A part with ten enabled sets and one disabled set sharing `count` annotations; every tenth
// annotation is in a second enabled set too, so duplicates have to be removed.
void Build(KRVStandInScene& scene, int count) {
  scene.AddProduct("", "Root");
  scene.AddPart("Root", "Part1");
  for (int s = 0; s < kSets; ++s) scene.AddSet("Root/Part1", "Set." + std::to_string(s));
  scene.AddSet("Root/Part1", "Off", false);
  for (int i = 0; i < count; ++i) {
    const std::string set = "Root/Part1/Set." + std::to_string(i % kSets);
    const std::string name = "Flatness." + std::to_string(i);
    scene.AddTolerance(set, name, 0.01 * (i % 7));
    if (i % 10 == 0)
      scene.AddToSet("Root/Part1/Set." + std::to_string((i + 1) % kSets), set + "/" + name);
    if (i % 50 == 0) scene.AddToSet("Root/Part1/Off", set + "/" + name);
  }
  KRVJournal::Clear();
}

void BM_ListAnnotationsOfVisibleSets(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  KRVBaseUnknown* part = scene.Find("Root/Part1");
  for (auto _ : state) {
    KRVListValKRVBaseUnknown_var annotations;
    KRVDfuFacetServices::ListAnnotationsOfVisibleSets(part, annotations);
    if (annotations.Size() != count) state.SkipWithError("wrong number of annotations");
    benchmark::DoNotOptimize(annotations.Size());
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

void BM_EnableDisableDisplay(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  KRVListValKRVBaseUnknown_var annotations;
  KRVDfuFacetServices::ListAnnotationsOfVisibleSets(scene.Find("Root/Part1"), annotations);
  bool enable = false;
  for (auto _ : state) {
    // Every iteration changes the show attribute of every annotation.
    KRVDfuFacetServices::EnableDisableDisplay(annotations, enable, nullptr);
    enable = !enable;
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

BENCHMARK(BM_ListAnnotationsOfVisibleSets)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_EnableDisableDisplay)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
