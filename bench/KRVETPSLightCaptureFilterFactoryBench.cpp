// Growth with the size of a light set of the review module's filter of a light capture, and of
// the display of that capture in its product context through the light capture services.
//
// The filter holds the path of every object of the set that the capture does not show; its
// floor builds those same paths through the same interface (each object's own path within the
// representation occurrence) and hands them to the filter component in one list. The display
// hides the set, shows the capture's half and hides the products its context does not hold; its
// floor is the bare write of the show attribute of every annotation whose attribute changes,
// with its model event. Each case reports its time per annotation against its floor's ("x
// floor") and the host calls per annotation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVBenchFloor.h"
#include "KRVComponentBase.h"
#include "KRVDbrFilter.h"
#include "KRVFrmLayout.h"
#include "KRVIBuildPath.h"
#include "KRVIDriFilterFactory.h"
#include "KRVIModelEvents.h"
#include "KRVITPSCaptureServices.h"
#include "KRVIVisProperties.h"
#include "KRVModifyShowAttribut.h"
#include "KRVStandInProductContext.h"
#include "KRVStandInScene.h"

namespace {

constexpr int kContextProducts = 20;

// A product Asm holding 20 products and the representation occurrence Rep.1, whose light set
// holds `count` annotations; Capture.A shows the first half, Capture.B the second, both
// recording a product context.
void Build(KRVStandInScene& scene, int count) {
  scene.AddProduct("", "Asm");
  for (int i = 0; i < kContextProducts; ++i) {
    KRVStandInObject* product = scene.AddProduct("Asm", "Part." + std::to_string(i));
    product->AddFacet("KRVIVisProperties");
    product->AddFacet("KRVIModelEvents");
  }
  scene.AddRepOccurrence("Asm", "Rep.1");
  scene.AddLightSet("Asm/Rep.1", "Set");
  KRVStandInScene::Paths first, second;
  for (int i = 0; i < count; ++i) {
    const std::string name = "Text." + std::to_string(i);
    scene.AddAnnotation("Asm/Rep.1/Set", name, "KRVTPSLightTPS");
    (i < count / 2 ? first : second).push_back("Asm/Rep.1/Set/" + name);
  }
  for (const auto& [name, shown] :
       {std::pair{"Capture.A", &first}, std::pair{"Capture.B", &second}})
    scene.AddLightCapture("Asm/Rep.1/Set", name, *shown)
        ->State<KRVStandInProductContext>()
        ._ProductContext = true;
  KRVJournal::Clear();
}

void BM_LightCaptureFilter(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  KRVPathElement_var context = scene.MakePath("Asm/Rep.1/Set/Capture.A");
  KRVIDriFilterFactory_var factory(scene.Find("Asm/Rep.1/Set/Capture.A"));
  auto filter = [&] {
    KRVIDriFilter* raw = nullptr;
    factory->CreateFilter(context.get(), 0, &raw);
    KRVIDriFilter_var made = KRVIDriFilter_var::Adopt(raw);
    benchmark::DoNotOptimize(made.get());
  };
  // The floor: the paths of the objects the capture does not show, built and handed over.
  KRVPathElement_var repOccurrence = scene.MakePath("Asm/Rep.1");
  std::vector<KRVBaseUnknown_var> hidden;
  for (int i = count / 2; i < count; ++i)
    hidden.emplace_back(scene.Find("Asm/Rep.1/Set/Text." + std::to_string(i)));
  auto floor = [&] {
    std::vector<KRVPathElement_var> paths;
    paths.reserve(hidden.size());
    for (const KRVBaseUnknown_var& object : hidden) {
      KRVIBuildPath_var builder(object);
      KRVPathElement* built = nullptr;
      builder->BuildPath(repOccurrence.get(), &built);
      paths.push_back(KRVPathElement_var::Adopt(built));
    }
    auto component = KRVVar<KRVDbrFilterComponent>::Adopt(new KRVDbrFilterComponent);
    component->AddPathElement(paths);
  };
  for (auto _ : state) filter();
  KRVBenchReportAgainstFloor(state, filter, floor, count);
  state.SetComplexityN(count);
}

void BM_LightCaptureDisplayInContext(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  Build(scene, count);
  auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer"));
  auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window", viewer.get(), nullptr));
  auto layout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
  layout->AddWindow(window);
  KRVFrmLayout::SetCurrentLayout(layout);
  KRVITPSCaptureServices_var services;
  KRVTPSInstantiateComponentBase(KRVTPSLightCaptureServicesComponent, services.GetAddress());
  KRVPathElement_var paths[2] = {scene.MakePath("Asm/Rep.1/Set/Capture.A"),
                                 scene.MakePath("Asm/Rep.1/Set/Capture.B")};
  // Alternating the captures changes the attribute of every annotation at each display; the
  // context's products stay hidden after the first.
  services->DisplayCapture(paths[1].get(), 0, window.get());
  int which = 0;
  auto display = [&] {
    services->DisplayCapture(paths[which].get(), 0, window.get());
    which = 1 - which;
  };
  int show = 1;
  auto floor = [&] {
    KRVVisPropertiesValues values;
    values.SetShowAttr(show);
    for (const KRVStandInObject_var& object : scene.Objects()) {
      if (!object->HasFacet("KRVITPS")) continue;
      KRVIVisProperties_var properties{object.get()};
      properties->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0);
      KRVIModelEvents_var events{object.get()};
      KRVModifyShowAttribut event(object.get(), static_cast<KRVShowAttribut>(show), 1, 0);
      events->Dispatch(event);
    }
    show = 1 - show;
  };
  for (auto _ : state) display();
  KRVBenchReportAgainstFloor(state, display, floor, count);
  state.SetComplexityN(count);
  services = nullptr;
  KRVFrmLayout::SetCurrentLayout(nullptr);
}

BENCHMARK(BM_LightCaptureFilter)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LightCaptureDisplayInContext)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
