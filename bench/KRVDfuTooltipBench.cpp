// Growth of the tooltip widgets with the size of the tooltip: filling a tooltip with N item
// providers of 100 items each, and refilling it, which drops the previous tree of widgets.
#include <benchmark/benchmark.h>

#include <string>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipProvider.h"
#include "KRVDfuTooltip.h"
#include "KRVISYPCollection.h"
#include "KRVJournal.h"
#include "KRVSYPMetaClassRegistry.h"
#include "KRVStandInRoles.h"
#include "KRVStandInScene.h"

namespace {

constexpr int kItems = 100;

// A tooltip provider over `count` model objects whose item providers give 100 comment items.
KRVVar<KRV3DMTooltipProvider> Build(KRVStandInScene& scene, int count) {
  scene.AddProduct("", "Root");
  KRVListValKRVBaseUnknown_var providers;
  for (int p = 0; p < count; ++p) {
    KRVStandInObject* object = scene.AddObject("Root", "Note." + std::to_string(p), "KRVTPSText",
                                               {"KRVI3DMTooltipItemProvider"});
    for (int i = 0; i < kItems; ++i)
      object->Append(KRVStandInRole::TooltipItems,
                     KRVBaseUnknown_var::Adopt(new KRV3DMTooltipItemComment(
                         "Title " + std::to_string(i), "Comment " + std::to_string(i))));
    providers.Append(KRVBaseUnknown_var(object));
  }
  return KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(providers));
}

void BM_FillAndRefillTooltip(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  KRVVar<KRV3DMTooltipProvider> provider = Build(scene, count);
  auto tooltip = KRVVar<KRVDfuTooltip>::Adopt(
      dynamic_cast<KRVDfuTooltip*>(KRVSYPMetaClassRegistry::CreateInstance("KRVDfuTooltip")));
  // The first fill builds the tree; every refill must leave as many objects as it found.
  tooltip->SetTooltipProvider(provider.get());
  const long oneTree = KRVLiveObjectCount();
  for (auto _ : state) {
    tooltip->SetTooltipProvider(provider.get());
    state.PauseTiming();
    KRVISYPCollection_var blocks(tooltip->GetStackItems());
    if (!blocks || blocks->GetCount() != count) state.SkipWithError("wrong number of blocks");
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  if (KRVLiveObjectCount() != oneTree) state.SkipWithError("a refill kept the old tree");
  state.SetComplexityN(static_cast<long>(count) * kItems);
}

BENCHMARK(BM_FillAndRefillTooltip)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
