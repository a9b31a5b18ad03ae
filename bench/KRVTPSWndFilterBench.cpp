// Growth of opening the filter dialog with the number of annotations: it gathers the type and
// supertype names of the session (many distinct ones), puts them in the catalog's order, fills
// its lists and describes a chain of three filters, counting what it keeps. Beside it, the
// floor: the same chain evaluated over the same annotations, which the count needs anyway.
// Counters: the time against the floor's ("ratio_to_floor") and the host calls per annotation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "KRVApplicationFrame.h"
#include "KRVDlgScreen.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmLayout.h"
#include "KRVFrmNavigGraphicWindow.h"
#include "KRVJournal.h"
#include "KRVMsgCatalog.h"
#include "KRVRscCatalog.h"
#include "KRVStandInScene.h"
#include "KRVTPSFilter.h"
#include "KRVTPSUpdateManager.h"
#include "KRVTPSWndFilter.h"

namespace {

constexpr int kSets = 10;
constexpr int kTypes = 500;
constexpr int kSuperTypes = 50;

// `count` tolerances in ten sets, of 500 types in 50 supertypes; the catalog orders every
// other type and every supertype.
void Build(KRVStandInScene& scene, int count) {
  scene.AddPart("", "Part");
  for (int s = 0; s < kSets; ++s) scene.AddSet("Part", "Set." + std::to_string(s));
  for (int i = 0; i < count; ++i) {
    KRVStandInObject* object = scene.AddTolerance("Part/Set." + std::to_string(i % kSets),
                                                  "A." + std::to_string(i), 0.01 * (1 + i % 10));
    object->SetText("TypeName", "Type." + std::to_string(i % kTypes));
    object->SetText("SuperTypeName", "Super." + std::to_string(i % kSuperTypes));
  }
  std::string types, superTypes;
  for (int t = 0; t < kTypes; t += 2) {
    types += (types.empty() ? "" : ",") + std::string("T") + std::to_string(t);
    KRVMsgCatalog::SetMessage("KRVTPSLightBase", "T" + std::to_string(t),
                              "Type." + std::to_string(t));
  }
  for (int t = 0; t < kSuperTypes; ++t) {
    superTypes += (superTypes.empty() ? "" : ",") + std::string("S") + std::to_string(t);
    KRVMsgCatalog::SetMessage("KRVTPSLightBase", "S" + std::to_string(t),
                              "Super." + std::to_string(t));
  }
  KRVRscCatalog::SetResource("KRVTPSLightBase", "KRVTPS.type", types);
  KRVRscCatalog::SetResource("KRVTPSLightBase", "KRVTPS.supertype", superTypes);
  scene.SetUIActivePath("Part");
}

struct Session {
  explicit Session(int count) {
    Build(_Scene, count);
    _pWindow =
        KRVFrmWindow_var::Adopt(new KRVFrmNavigGraphicWindow("Window", nullptr, _Scene.Editor()));
    _pLayout->AddWindow(_pWindow.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
    KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
    KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
        new KRVTPSFilter(ChoiceType, "Type.2", 0.0, {}, 0, nullptr, FilterModeRefine));
    KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
        new KRVTPSFilter(ChoiceValue, ">", 0.05, {}, 0, nullptr, FilterModeRefine));
    KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
        new KRVTPSFilter(ChoiceSType, "Super.7", 0.0, {}, 0, nullptr, FilterModeUnion));
    _pManager = KRVTPSUpdateManager::CreateUpdateManager();
    KRVJournal::Clear();
  }
  ~Session() {
    KRVTPSUpdateManager::RemoveUpdateManager();
    KRVTPSFilter::DeleteAllFilters();
    KRVFrmDelayedDestruction::Run();
    KRVApplicationFrame::Reset();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pWindow = nullptr;
    _pLayout = nullptr;
  }

  KRVStandInScene _Scene;
  KRVFrmLayout_var _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  KRVFrmWindow_var _pWindow;
  KRVTPSUpdateManager* _pManager = nullptr;
};

// Seconds for the chain evaluated as the dialog counts it: each filter over the annotations
// (a union over all of them), duplicates removed at the end.
double FloorChain(Session& session) {
  KRVListValKRVBaseUnknown_var all, views;
  session._pManager->GetTPSList(&all);
  const auto start = std::chrono::steady_clock::now();
  KRVListValKRVBaseUnknown_var kept = all;
  for (void* entry : *KRVTPSFilter::LISTE_DE_FILTRES_COURANT) {
    auto* filter = static_cast<KRVTPSFilter*>(entry);
    if (filter->_Mode == FilterModeUnion)
      kept.Append(filter->FilterTPSList(all, &views));
    else
      kept = filter->FilterTPSList(kept, &views);
  }
  benchmark::DoNotOptimize(kept.Size());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenFilterDialog(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Session session(count);
  double seconds = 0;
  size_t hostCalls = 0, types = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto* dialog = new KRVTPSWndFilter(KRVApplicationFrame::GetFrame()->GetMainWindow());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    types = static_cast<size_t>(dialog->TypeNames().Size());
    hostCalls += KRVJournal::Entries().size();
    dialog->RequestDelayedDestruction();
    KRVFrmDelayedDestruction::Run();
    KRVDlgScreen::ClearBlockedBoxes();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  const double iterations = static_cast<double>(state.iterations());
  double floor = 0;
  for (int round = 0; round < 5; ++round) floor += FloorChain(session) / 5;
  KRVJournal::Clear();
  state.counters["ratio_to_floor"] = seconds / iterations / floor;
  state.counters["host_calls_per_annotation"] = static_cast<double>(hostCalls) / iterations / count;
  state.counters["type_names"] = static_cast<double>(types);
  state.SetComplexityN(count);
}

// The floor alone.
void BM_FilterDialogFloor(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Session session(count);
  for (auto _ : state) benchmark::DoNotOptimize(FloorChain(session));
  state.SetComplexityN(count);
}

BENCHMARK(BM_OpenFilterDialog)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_FilterDialogFloor)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
