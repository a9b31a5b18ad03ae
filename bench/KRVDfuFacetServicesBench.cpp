// Growth of the display services with the number of annotations: listing the annotations of
// the visible sets (with duplicate removal), switching the display of every annotation, and
// adding paths to the current selection.
//
// Each benchmark also runs a floor case on the same scene: only what any implementation must
// do through the same host interfaces (walk the same lists, write the same show attributes,
// append the same paths). Beside its time it reports the host calls it made per annotation
// (interface queries, show writes), the floor's, and its time as a multiple of the floor's
// ("x floor"; each the best of several rounds that run both in turn).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "KRVBenchFloor.h"
#include "KRVCSO.h"
#include "KRVDfuFacetServices.h"
#include "KRVFrmEditor.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXSetVisuForDisplay.h"
#include "KRVITPSList.h"
#include "KRVITPSSetManager.h"
#include "KRVIVisProperties.h"
#include "KRVJournal.h"
#include "KRVPathElement.h"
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

// --- Listing the annotations of the visible sets

// Floor: the part's set list, each set's display switch, its annotation and geometry lists
// walked item by item, each member kept once.
void ListFloor(KRVBaseUnknown* part, KRVListValKRVBaseUnknown_var& annotations) {
  KRVITPSSetManager_var manager(part);
  KRVITPSList* raw = nullptr;
  manager->ListSets(&raw, 1, 0, 0, 0);
  auto sets = KRVVar<KRVITPSList>::Adopt(raw);
  unsigned int setCount = 0;
  sets->Count(setCount);
  std::unordered_set<KRVBaseUnknown*> seen;
  for (unsigned int s = 0; s < setCount; ++s) {
    KRVBaseUnknown_var item;
    sets->Item(s, item.GetAddress());
    KRVIMBXSetVisuForDisplay_var display(item);
    bool enabled = false;
    display->GetDisplayEnabled(enabled);
    if (!enabled) continue;
    KRVIMBXSet_var set(item);
    for (auto getter : {&KRVIMBXSet::GetAnnotations, &KRVIMBXSet::GetGeometries}) {
      KRVITPSList* rawMembers = nullptr;
      (set.get()->*getter)(&rawMembers);
      auto members = KRVVar<KRVITPSList>::Adopt(rawMembers);
      unsigned int count = 0;
      members->Count(count);
      for (unsigned int m = 0; m < count; ++m) {
        KRVBaseUnknown* member = nullptr;
        members->Item(m, &member);
        auto held = KRVBaseUnknown_var::Adopt(member);
        if (seen.insert(member).second) annotations.Append(held);
      }
    }
  }
}

void BM_ListAnnotationsOfVisibleSets(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  KRVBaseUnknown* part = scene.Find("Root/Part1");
  auto run = [part, count] {
    KRVListValKRVBaseUnknown_var annotations;
    KRVDfuFacetServices::ListAnnotationsOfVisibleSets(part, annotations);
    if (annotations.Size() != count) std::abort();
  };
  auto floor = [part, count] {
    KRVListValKRVBaseUnknown_var annotations;
    ListFloor(part, annotations);
    if (annotations.Size() != count) std::abort();
  };
  KRVBenchReportAgainstFloor(state, run, floor, count);
  for (auto _ : state) {
    run();
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

// --- Switching the display of every annotation

void BM_EnableDisableDisplay(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  KRVListValKRVBaseUnknown_var annotations;
  KRVDfuFacetServices::ListAnnotationsOfVisibleSets(scene.Find("Root/Part1"), annotations);
  // Every run changes the show attribute of every annotation.
  bool enable = false;
  auto run = [&annotations, &enable] {
    KRVDfuFacetServices::EnableDisableDisplay(annotations, enable, nullptr);
    enable = !enable;
  };
  // Floor: the same show attribute written on each annotation.
  auto floor = [&annotations, &enable] {
    KRVVisPropertiesValues values;
    values.SetShowAttr(enable ? 0 : 1);
    for (int i = annotations.Size(); i >= 1; --i) {
      KRVIVisProperties_var properties(annotations[i]);
      properties->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0);
    }
    enable = !enable;
  };
  KRVBenchReportAgainstFloor(state, run, floor, count);
  for (auto _ : state) {
    run();
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

// --- Adding paths to the current selection

// The current selection holds the paths of `count` annotations; the paths added are copies of
// those and as many new ones, so half of them are members already.
void BM_AddToCurrentSelection(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, 2 * count);
  std::vector<KRVBaseUnknown_var> selected;
  auto added = KRVSO_var::Adopt(new KRVSO);
  for (int i = 0; i < 2 * count; ++i) {
    const std::string path =
        "Root/Part1/Set." + std::to_string(i % kSets) + "/Flatness." + std::to_string(i);
    KRVPathElement_var element = scene.MakePath(path);
    if (i < count) selected.emplace_back(element);
    added->AddElement(KRVPathElement_var(scene.MakePath(path)).get());
  }
  KRVCSO* cso = scene.Editor()->GetCSO();
  auto run = [&] {
    cso->SetElements(selected);
    cso->AddSO(added.get(), 1);
    if (cso->GetSize() != 2 * count) std::abort();
  };
  // Floor: the identity of every element of every selected and every added path read once (what
  // any check of membership reads) and the new paths appended, without looking anything up.
  auto floor = [&] {
    std::vector<KRVBaseUnknown_var> all(selected);
    std::uintptr_t read = 0;
    for (const KRVBaseUnknown_var& path : selected)
      for (const KRVBaseUnknown_var& e : static_cast<KRVPathElement*>(path.get())->Elements())
        read ^= reinterpret_cast<std::uintptr_t>(e->GetImpl());
    for (int i = 1; i <= added->GetSize(); ++i) {
      for (const KRVBaseUnknown_var& e :
           static_cast<KRVPathElement*>(added->GetElement(i))->Elements())
        read ^= reinterpret_cast<std::uintptr_t>(e->GetImpl());
      if (i > count) all.emplace_back(added->GetElement(i));
    }
    benchmark::DoNotOptimize(read);
    cso->SetElements(all);
    if (cso->GetSize() != 2 * count) std::abort();
  };
  KRVBenchReportAgainstFloor(state, run, floor, 2 * count);
  for (auto _ : state) {
    run();
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  cso->Empty();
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
BENCHMARK(BM_AddToCurrentSelection)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
