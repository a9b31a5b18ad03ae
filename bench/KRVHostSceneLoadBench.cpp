// Scale of the shell: loading a generated scene of N annotations (100 per set, a view and a
// capture per set) into a session, beside the floor of any load, the bare JSON parse of the
// same text. Counters: the load's time against the parse ("ratio_to_parse"), the time per
// annotation (flat from 10 000 to 100 000 when the load is linear) and the memory the loaded
// session holds per annotation, what the shell keeps of the document included. The growth case
// loads both sizes and prints how time and memory per annotation grow from the one to the other
// (1 when linear).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "KRVHostSceneReader.h"
#include "KRVHostSession.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPerSet = 100;

std::string Scene(int annotations) {
  std::ostringstream out;
  out << R"({"model": [{"name": "Root", "kind": "product", "children": [{"name": "Part1", )"
      << R"("kind": "part", "children": [)";
  for (int s = 0; s < annotations / kPerSet; ++s) {
    out << (s ? ", " : "") << R"({"name": "Set.)" << s << R"(", "kind": "set", "children": [)";
    std::ostringstream elements;
    for (int a = 0; a < kPerSet; ++a) {
      out << R"({"name": "Flatness.)" << a << R"(", "kind": "tolerance", "zone": 0.1}, )";
      elements << (a ? ", " : "") << "\"Flatness." << a << "\"";
    }
    out << R"({"name": "View.1", "kind": "view", "elements": [)" << elements.str() << "]}, "
        << R"({"name": "Capture.1", "kind": "capture", "elements": ["View.1"]}]})";
  }
  out << "]}]}]}";
  return out.str();
}

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void BM_SceneParse(benchmark::State& state) {
  const std::string text = Scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(document);
  }
  state.counters["annotations"] = static_cast<double>(state.range(0));
  state.counters["json_bytes_per_annotation"] =
      static_cast<double>(text.size()) / static_cast<double>(state.range(0));
}

// One load of `text` into a new session, dropped afterwards: its time and the heap it held
// once built; false with `error` when it fails.
struct Load {
  double _Seconds = 0;
  size_t _Held = 0;
};
bool LoadOnce(const std::string& text, Load& load, KRVHostError& error) {
  const size_t before = HeapInUse();
  const auto start = Clock::now();
  KRVHostScene scene;
  const bool read = KRVHostSceneReader::ReadScene(text, "scale.json", scene, error);
  auto session = std::make_unique<KRVHostSession>();
  const bool built = read && session->Build(scene, "", error);
  // As the shell does before it plays: the model's nodes and document are not read again.
  if (built) scene.ReleaseModel();
  const auto end = Clock::now();
  load._Held = HeapInUse() - before;
  load._Seconds = std::chrono::duration<double>(end - start).count();
  return built;
}

void BM_SceneLoad(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  const std::string text = Scene(annotations);
  double load = 0, parse = 0;
  size_t held = 0;
  for (auto _ : state) {
    Load once;
    KRVHostError error;
    if (!LoadOnce(text, once, error)) {
      state.SkipWithError(error.Format().c_str());
      break;
    }
    held = once._Held;
    load += once._Seconds;
    state.SetIterationTime(once._Seconds);

    state.PauseTiming();
    const auto parseStart = Clock::now();
    benchmark::DoNotOptimize(nlohmann::json::parse(text));
    parse += std::chrono::duration<double>(Clock::now() - parseStart).count();
    state.ResumeTiming();
  }
  state.counters["annotations"] = annotations;
  state.counters["ratio_to_parse"] = parse > 0 ? load / parse : 0;
  state.counters["us_per_annotation"] =
      load * 1e6 / static_cast<double>(state.iterations()) / annotations;
  state.counters["bytes_per_annotation"] = static_cast<double>(held) / annotations;
}

// From 10 000 to 100 000 annotations: time and memory per annotation of the larger load over
// those of the smaller (1 when linear), the best of the iterations' times.
void BM_SceneLoadGrowth(benchmark::State& state) {
  const std::string small = Scene(10000), large = Scene(100000);
  double bestSmall = 1e9, bestLarge = 1e9;
  size_t heldSmall = 0, heldLarge = 0;
  for (auto _ : state) {
    Load a, b;
    KRVHostError error;
    if (!LoadOnce(small, a, error) || !LoadOnce(large, b, error)) {
      state.SkipWithError(error.Format().c_str());
      break;
    }
    bestSmall = std::min(bestSmall, a._Seconds);
    bestLarge = std::min(bestLarge, b._Seconds);
    heldSmall = a._Held;
    heldLarge = b._Held;
    state.SetIterationTime(a._Seconds + b._Seconds);
  }
  state.counters["time_growth_per_annotation"] = bestLarge / bestSmall / 10;
  state.counters["memory_growth_per_annotation"] =
      heldSmall ? static_cast<double>(heldLarge) / static_cast<double>(heldSmall) / 10 : 0;
}

BENCHMARK(BM_SceneParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoad)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoadGrowth)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
