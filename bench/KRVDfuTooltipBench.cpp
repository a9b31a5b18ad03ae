// Growth of the tooltip widgets with the size of the tooltip: filling a tooltip with N item
// providers of 100 items each, and refilling it, which drops the previous tree of widgets.
// Beside it, the floor: the same tree built by hand through the toolkit (one block with its
// collection per provider, one item widget bound to its item per item, the old tree dropped).
// The fill's counters give its time against the floor's ("ratio_to_bare_tree") and the host
// calls per item.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipProvider.h"
#include "KRVDfuTooltip.h"
#include "KRVDfuTooltipBlock.h"
#include "KRVDfuTooltipItem.h"
#include "KRVISYPCollection.h"
#include "KRVJournal.h"
#include "KRVSYPMetaClassRegistry.h"
#include "KRVStandInRoles.h"
#include "KRVStandInScene.h"

namespace {

constexpr int kItems = 100;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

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

template <class W>
KRVVar<W> Make(const char* className) {
  return KRVVar<W>::Adopt(dynamic_cast<W*>(KRVSYPMetaClassRegistry::CreateInstance(className)));
}

// The items of each provider, as the floor binds them.
std::vector<std::vector<KRVI3DMTooltipItem_var>> ItemsOf(KRV3DMTooltipProvider& provider) {
  std::vector<std::vector<KRVI3DMTooltipItem_var>> items;
  for (const KRVBaseUnknown_var& entry : provider.GetTooltipProviders()) {
    KRVListValKRVBaseUnknown_var list;
    KRVI3DMTooltipItemProvider_var(entry.get())->GetTooltipItems(list);
    items.emplace_back();
    for (const KRVBaseUnknown_var& item : list)
      items.back().push_back(KRVI3DMTooltipItem_var(item.get()));
  }
  return items;
}

// Seconds for building the tree by hand into `root`, dropping the one it held.
double BareTree(KRVISYPCollection* root,
                const std::vector<std::vector<KRVI3DMTooltipItem_var>>& items) {
  const auto start = Clock::now();
  root->Empty();
  for (const auto& blockItems : items) {
    auto block = Make<KRVDfuTooltipBlock>("KRVDfuTooltipBlock");
    auto stack =
        KRVBaseUnknown_var::Adopt(KRVSYPMetaClassRegistry::CreateInstance("KRVSYPCollection"));
    block->SetStackItems(stack.get());
    KRVISYPCollection_var blockStack(stack.get());
    for (const KRVI3DMTooltipItem_var& item : blockItems) {
      auto widget = Make<KRVDfuTooltipItem>("KRVDfuTooltipItem");
      widget->SetItem(item.get());
      blockStack->Append(widget.get());
    }
    root->Append(block.get());
  }
  return Seconds(start);
}

void BM_FillAndRefillTooltip(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  KRVVar<KRV3DMTooltipProvider> provider = Build(scene, count);
  auto tooltip = Make<KRVDfuTooltip>("KRVDfuTooltip");
  // The first fill builds the tree; every refill must leave as many objects as it found.
  tooltip->SetTooltipProvider(provider.get());
  const long oneTree = KRVLiveObjectCount();
  KRVJournal::Clear();
  double fillSeconds = 0;
  size_t hostCalls = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    tooltip->SetTooltipProvider(provider.get());
    fillSeconds += Seconds(start);
    state.PauseTiming();
    KRVISYPCollection_var blocks(tooltip->GetStackItems());
    if (!blocks || blocks->GetCount() != count) state.SkipWithError("wrong number of blocks");
    hostCalls += KRVJournal::Entries().size();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  if (KRVLiveObjectCount() != oneTree) state.SkipWithError("a refill kept the old tree");

  // The floor, on the same items, into a collection of its own: a first build, then rebuilds
  // that drop the tree before as the refill does.
  const auto items = ItemsOf(*provider);
  auto root =
      KRVBaseUnknown_var::Adopt(KRVSYPMetaClassRegistry::CreateInstance("KRVSYPCollection"));
  KRVISYPCollection_var floorRoot(root.get());
  BareTree(floorRoot.get(), items);
  double floor = 0;
  for (int round = 0; round < 3; ++round) floor += BareTree(floorRoot.get(), items) / 3;
  KRVJournal::Clear();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ratio_to_bare_tree"] = fillSeconds / iterations / floor;
  state.counters["host_calls_per_item"] =
      static_cast<double>(hostCalls) / iterations / (static_cast<double>(count) * kItems);
  state.SetComplexityN(static_cast<long>(count) * kItems);
}

void BM_BareTree(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVStandInScene scene;
  KRVVar<KRV3DMTooltipProvider> provider = Build(scene, count);
  const auto items = ItemsOf(*provider);
  auto root =
      KRVBaseUnknown_var::Adopt(KRVSYPMetaClassRegistry::CreateInstance("KRVSYPCollection"));
  KRVISYPCollection_var floorRoot(root.get());
  for (auto _ : state) {
    benchmark::DoNotOptimize(BareTree(floorRoot.get(), items));
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(static_cast<long>(count) * kItems);
}

BENCHMARK(BM_FillAndRefillTooltip)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BareTree)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
