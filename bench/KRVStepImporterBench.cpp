// Import of each AP242 test model beside its parse alone, in the same run: the parse is the
// floor every import stands on; the mapping (and the scene text) come on top of it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "KRVStepImporter.h"

namespace {

const char* const kModels[] = {"nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_02_asme1_ap242-e2.stp",
                               "nist_ctc_04_asme1_ap242-e1.stp", "nist_ftc_06_asme1_ap242-e1.stp",
                               "nist_ftc_07_asme1_ap242-e2.stp"};

std::string ReadModel(const std::string& file) {
  std::ifstream in(std::string(KRV_AP242_DIR) + "/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::string message;
    benchmark::DoNotOptimize(KRVStepImporter::Parse(text, message));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Import(benchmark::State& state, const std::string& text, bool scene) {
  for (auto _ : state) {
    KRVImportedModel model;
    std::string message;
    if (FAILED(KRVStepImporter::ImportText(text, "model.stp", model, message))) {
      state.SkipWithError(message.c_str());
      break;
    }
    if (scene) benchmark::DoNotOptimize(KRVStepImporter::Scene(model));
    benchmark::DoNotOptimize(model._Annotations.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

const bool kRegistered = [] {
  if (std::string(KRV_AP242_DIR).empty()) return false;
  for (const char* file : kModels) {
    const std::string text = ReadModel(file);
    if (text.empty()) continue;
    const std::string name = std::string(file).substr(5, 6);  // "ctc_02"
    benchmark::RegisterBenchmark(("BM_StepParse/" + name).c_str(), [text](benchmark::State& s) {
      Parse(s, text);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_StepImport/" + name).c_str(), [text](benchmark::State& s) {
      Import(s, text, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_StepImportAndScene/" + name).c_str(),
                                 [text](benchmark::State& s) { Import(s, text, true); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
