// Import of each AP242 test model beside the STEP reader's own parse and transfer of the same
// text, in the same run. The reader is the floor every import stands on; the mapping and the
// second pass (the importer's own parse of the entities, the links, the mends) come on top. The
// paired case times both in each iteration and prints the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "KRVStepImporter.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kModels[] = {"nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_02_asme1_ap242-e2.stp",
                               "nist_ctc_04_asme1_ap242-e1.stp", "nist_ftc_06_asme1_ap242-e1.stp",
                               "nist_ftc_07_asme1_ap242-e2.stp"};

std::string ReadModel(const std::string& file) {
  std::ifstream in(std::string(KRV_AP242_DIR) + "/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The floor: the reader alone.
void Reader(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::string message;
    benchmark::DoNotOptimize(KRVStepImporter::ReadOnly(text, message));
  }
}

// The whole import, and beside it in each iteration the reader alone: the iteration time is
// the import's, "ratio" is import over reader, "annotations" what the import made.
void ImportOverReader(benchmark::State& state, const std::string& text) {
  double reader = 0.0, import = 0.0;
  std::size_t annotations = 0;
  for (auto _ : state) {
    std::string message;
    const Clock::time_point t0 = Clock::now();
    if (FAILED(KRVStepImporter::ReadOnly(text, message))) {
      state.SkipWithError(message.c_str());
      break;
    }
    const Clock::time_point t1 = Clock::now();
    KRVImportedModel model;
    if (FAILED(KRVStepImporter::ImportText(text, "model.stp", model, message))) {
      state.SkipWithError(message.c_str());
      break;
    }
    const Clock::time_point t2 = Clock::now();
    benchmark::DoNotOptimize(model._Annotations.data());
    reader += Seconds(t1 - t0);
    import += Seconds(t2 - t1);
    annotations = model._Annotations.size();
    state.SetIterationTime(Seconds(t2 - t1));
  }
  if (reader > 0.0) {
    state.counters["ratio"] = import / reader;
    state.counters["reader_ms"] = 1e3 * reader / static_cast<double>(state.iterations());
  }
  state.counters["annotations"] = static_cast<double>(annotations);
}

void ImportAndScene(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    KRVImportedModel model;
    std::string message;
    if (FAILED(KRVStepImporter::ImportText(text, "model.stp", model, message))) {
      state.SkipWithError(message.c_str());
      break;
    }
    benchmark::DoNotOptimize(KRVStepImporter::Scene(model));
  }
}

const bool kRegistered = [] {
  if (std::string(KRV_AP242_DIR).empty()) return false;
  for (const char* file : kModels) {
    const std::string text = ReadModel(file);
    if (text.empty()) continue;
    const std::string name = std::string(file).substr(5, 6);  // "ctc_02"
    benchmark::RegisterBenchmark(("BM_StepReader/" + name).c_str(), [text](benchmark::State& s) {
      Reader(s, text);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_StepImportOverReader/" + name).c_str(),
                                 [text](benchmark::State& s) { ImportOverReader(s, text); })
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_StepImportAndScene/" + name).c_str(),
                                 [text](benchmark::State& s) { ImportAndScene(s, text); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
