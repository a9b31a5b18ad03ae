// Growth of a filter application with the number of annotations: the update manager applies a
// chain of three filters (refine by type, refine by value, union by supertype) and rewrites the
// show attribute of every annotation. Beside it, the floor: the same number of show attributes
// written bare through the visual properties, which any implementation has to write; and the
// literal nested scans of the chain (duplicate removal and membership by pairwise comparison),
// to show what the indexes gain. Counters: the time against the floor's
// ("ratio_to_floor") and the host calls per annotation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "KRVBenchFilterSession.h"
#include "KRVIVisProperties.h"
#include "KRVJournal.h"
#include "KRVStandInScene.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVTPSUpdateManager.h"

namespace {

constexpr int kSets = 10;

// `count` annotations in ten sets: half flatnesses (values 0.01 to 0.1), a quarter positions,
// a quarter notes.
void Build(KRVStandInScene& scene, int count) {
  scene.AddPart("", "Part");
  for (int s = 0; s < kSets; ++s) scene.AddSet("Part", "Set." + std::to_string(s));
  for (int i = 0; i < count; ++i) {
    const std::string set = "Part/Set." + std::to_string(i % kSets);
    const std::string name = "A." + std::to_string(i);
    KRVStandInObject* object = nullptr;
    if (i % 2 == 0) {
      object = scene.AddTolerance(set, name, 0.01 * (1 + i % 10));
      object->SetText("TypeName", "Flatness");
      object->SetText("SuperTypeName", "Form");
    } else if (i % 4 == 1) {
      object = scene.AddTolerance(set, name, 0.2, "KRVTPSPosition");
      object->SetText("TypeName", "Position");
      object->SetText("SuperTypeName", "Location");
    } else {
      object = scene.AddAnnotation(set, name);
      object->SetText("TypeName", "Text");
      object->SetText("SuperTypeName", "Note");
    }
  }
  scene.SetUIActivePath("Part");
  KRVJournal::Clear();
}

// The chain the benchmark applies; the filters go with DeleteAllFilters.
void MakeChain() {
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceType, "Flatness", 0.0, {}, 0, nullptr, FilterModeRefine));
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceValue, ">", 0.05, {}, 0, nullptr, FilterModeRefine));
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceSType, "Note", 0.0, {}, 0, nullptr, FilterModeUnion));
}

struct Session : KRVBenchFilterSession {
  explicit Session(int count) : KRVBenchFilterSession(Build, count, MakeChain) {}
  void SignalFilterChange() {
    _pLayout->GetCallbackManager()->DispatchCallbacks(_pEvent.get(), nullptr);
  }
  // Every annotation shown again, so that each application writes the same attributes.
  void ShowAll() {
    for (const KRVStandInObject_var& object : _Scene.Objects()) object->SetShowAttr(0);
  }

  KRVVar<KRVTPSFilterModifEvent> _pEvent =
      KRVVar<KRVTPSFilterModifEvent>::Adopt(new KRVTPSFilterModifEvent);
};

// Seconds for `writes` show attributes written bare through the visual properties of the
// session's annotations, in turn.
double FloorWrites(KRVStandInScene& scene, size_t writes) {
  std::vector<KRVBaseUnknown*> annotations;
  for (const KRVStandInObject_var& object : scene.Objects())
    if (object->HasFacet("KRVITPS")) annotations.push_back(object.get());
  KRVVisPropertiesValues values;
  const auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < writes; ++i) {
    // The interface is obtained for each write, as any caller holding the annotation must.
    KRVIVisProperties_var properties{annotations[i % annotations.size()]};
    values.SetShowAttr(static_cast<int>(i / annotations.size()) % 2);
    properties->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FilterChain(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Session session(count);
  double seconds = 0;
  size_t hostCalls = 0, writes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.ShowAll();
    KRVJournal::Clear();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    session.SignalFilterChange();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    hostCalls += KRVJournal::Entries().size();
    writes += KRVJournal::Of("SetShow").size();
    state.ResumeTiming();
  }
  const double iterations = static_cast<double>(state.iterations());
  const size_t writesPerApplication = writes / state.iterations();
  double floor = 0;
  for (int round = 0; round < 5; ++round)
    floor += FloorWrites(session._Scene, writesPerApplication) / 5;
  KRVJournal::Clear();
  state.counters["ratio_to_floor"] = seconds / iterations / floor;
  state.counters["host_calls_per_annotation"] = static_cast<double>(hostCalls) / iterations / count;
  state.counters["writes_per_annotation"] = static_cast<double>(writesPerApplication) / count;
  state.SetComplexityN(count);
}

// The floor alone: as many show attributes as one application writes, written bare.
void BM_FloorWrites(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Session session(count);
  session.ShowAll();
  KRVJournal::Clear();
  session.SignalFilterChange();
  const size_t writes = KRVJournal::Of("SetShow").size();
  KRVJournal::Clear();
  for (auto _ : state) benchmark::DoNotOptimize(FloorWrites(session._Scene, writes));
  state.counters["writes_per_annotation"] = static_cast<double>(writes) / count;
  state.SetComplexityN(count);
}

// The same chain with the matching done as literal nested scans: duplicate removal after each
// filter by comparing every entry with those kept before it, and "something was filtered out"
// by searching each annotation in the result.
void BM_FilterChainNestedScans(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Session session(count);
  KRVListValKRVBaseUnknown_var all;
  session._pManager->GetTPSList(&all);
  for (auto _ : state) {
    KRVListValKRVBaseUnknown_var kept = all, views;
    bool first = true;
    for (void* entry : *KRVTPSFilter::LISTE_DE_FILTRES_COURANT) {
      auto* filter = static_cast<KRVTPSFilter*>(entry);
      if (filter->_Mode == FilterModeUnion) {
        if (first) kept.RemoveAll();
        kept.Append(filter->FilterTPSList(all, &views));
      } else {
        kept = filter->FilterTPSList(kept, &views);
      }
      KRVListValKRVBaseUnknown_var unique;
      for (const KRVBaseUnknown_var& candidate : kept) {
        bool seen = false;
        for (const KRVBaseUnknown_var& earlier : unique)
          if (earlier->GetImpl() == candidate->GetImpl()) {
            seen = true;
            break;
          }
        if (!seen) unique.Append(candidate);
      }
      kept = unique;
      first = false;
    }
    bool filteredOut = false;
    for (const KRVBaseUnknown_var& annotation : all) {
      bool found = false;
      for (const KRVBaseUnknown_var& candidate : kept)
        if (candidate->GetImpl() == annotation->GetImpl()) {
          found = true;
          break;
        }
      if (!found) {
        filteredOut = true;
        break;
      }
    }
    benchmark::DoNotOptimize(filteredOut);
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

BENCHMARK(BM_FilterChain)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_FloorWrites)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
// Quadratic: 100 000 would take minutes.
BENCHMARK(BM_FilterChainNestedScans)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace
