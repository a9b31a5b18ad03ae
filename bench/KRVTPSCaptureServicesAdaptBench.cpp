// Growth of a capture display with the size of the capture's set: every object of the set is
// queued for no-show, the capture's half for show, and the commit writes the objects whose
// attribute changes, one model event each. Beside it, the floor: what any display must do for
// an object whose attribute changes, written bare: the show attribute through the visual
// properties and its one model event. The display's counters give its time per
// object against the floor's ("ratio_to_bare_writes") and the host calls per object.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "KRVIModelEvents.h"
#include "KRVIVisProperties.h"
#include "KRVJournal.h"
#include "KRVModifyShowAttribut.h"
#include "KRVStandInScene.h"
#include "KRVTPSCaptureServicesAdapt.h"

namespace {

// Capture services with no product-context step; displayed without a window, the display is
// the filter and its commit.
class BenchCaptureServices final : public KRVTPSCaptureServicesAdapt {
 public:
  static KRVVar<BenchCaptureServices> Create() {
    return KRVVar<BenchCaptureServices>::Adopt(new BenchCaptureServices);
  }
  HRESULT UpdateAfterUndo() override { return S_OK; }
  HRESULT ApplyCaptureViewMode(KRVIMBXCapture*, unsigned char) override { return S_OK; }
  HRESULT ApplyCaptureProductContext(KRVPathElement*, CaptureStatus&, unsigned char) override {
    return S_OK;
  }
  HRESULT SetCurrentCapture(KRVIMBXCapture*) override { return S_OK; }
  HRESULT GetCaptureContextOccurrence(KRVPathElement*, KRVIPLMNavRepReference_var&,
                                      KRVBaseUnknown_var&, CaptureStatus&) override {
    return S_OK;
  }
  HRESULT HidePartInstancesAndBodies(KRVPathElement*, CaptureStatus&) override { return S_OK; }
  HRESULT MirrorAnnotationSet(KRVIMBXCapture*, KRV3DViewpoint&) override { return S_OK; }
  HRESULT GetCaptureFavoriteContext(KRVBaseUnknown_var&, KRVBaseUnknown_var&,
                                    KRVBaseUnknown_var&) override {
    return S_OK;
  }

 private:
  BenchCaptureServices() = default;
  ~BenchCaptureServices() override = default;
};

// A set of `count` annotations; Capture.A shows the first half, Capture.B the second.
void Build(KRVStandInScene& scene, int count) {
  scene.AddProduct("", "Root");
  scene.AddSet("Root", "Set");
  KRVStandInScene::Paths first, second;
  for (int i = 0; i < count; ++i) {
    const std::string name = "Text." + std::to_string(i);
    scene.AddAnnotation("Root/Set", name);
    (i < count / 2 ? first : second).push_back("Root/Set/" + name);
  }
  scene.AddCapture("Root/Set", "Capture.A", first);
  scene.AddCapture("Root/Set", "Capture.B", second);
  KRVJournal::Clear();
}

// Seconds for one write of the show attribute of every annotation of the set, each with its
// model event.
double BareWrites(KRVStandInScene& scene, int show) {
  const auto start = std::chrono::steady_clock::now();
  KRVVisPropertiesValues values;
  values.SetShowAttr(show);
  for (const KRVStandInObject_var& object : scene.Objects()) {
    KRVIVisProperties_var properties{object.get()};
    if (!properties) continue;
    properties->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0);
    if (KRVIModelEvents_var events{object.get()}) {
      KRVModifyShowAttribut event(object.get(), static_cast<KRVShowAttribut>(show), 1, 0);
      events->Dispatch(event);
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CaptureDisplay(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  KRVPathElement_var paths[2] = {scene.MakePath("Root/Set/Capture.A"),
                                 scene.MakePath("Root/Set/Capture.B")};
  KRVVar<BenchCaptureServices> services = BenchCaptureServices::Create();
  // Alternating the captures changes the attribute of every annotation at each display.
  services->DisplayCapture(paths[1].get(), 0, nullptr);
  KRVJournal::Clear();
  int which = 0;
  double displaySeconds = 0;
  size_t hostCalls = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    services->DisplayCapture(paths[which].get(), 0, nullptr);
    displaySeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    which = 1 - which;
    state.PauseTiming();
    hostCalls += KRVJournal::Entries().size();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  // The floor, on the same objects: two rounds of bare writes that change every attribute.
  const double floor = (BareWrites(scene, 1) + BareWrites(scene, 0)) / 2;
  KRVJournal::Clear();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ratio_to_bare_writes"] = displaySeconds / iterations / floor;
  state.counters["host_calls_per_annotation"] = static_cast<double>(hostCalls) / iterations / count;
  state.SetComplexityN(count);
}

void BM_BareWrites(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  int show = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BareWrites(scene, show));
    show = 1 - show;
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

BENCHMARK(BM_CaptureDisplay)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BareWrites)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
