// Scale of the shell: loading a generated scene of N annotations (100 per set, a view and a
// capture per set) into a session, beside the floor of any load, the bare JSON parse of the
// same text. Counters: the load's time against the parse ("ratio_to_parse"), the time per
// annotation (flat from 10 000 to 100 000 when the load is linear) and the memory the loaded
// session holds per annotation, the document included.
#include <benchmark/benchmark.h>
#include <malloc.h>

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

void BM_SceneLoad(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  const std::string text = Scene(annotations);
  double load = 0, parse = 0;
  size_t held = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    const auto start = Clock::now();
    KRVHostScene scene;
    KRVHostError error;
    const bool read = KRVHostSceneReader::ReadScene(text, "scale.json", scene, error);
    auto session = std::make_unique<KRVHostSession>();
    const bool built = read && session->Build(scene, "", error);
    const auto end = Clock::now();
    if (!built) {
      state.SkipWithError(error.Format().c_str());
      break;
    }
    held = HeapInUse() - before;
    load += std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());

    state.PauseTiming();
    session.reset();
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

BENCHMARK(BM_SceneParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoad)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
