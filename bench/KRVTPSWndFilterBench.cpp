// Growth of opening the filter dialog with the number of annotations: it gathers the type and
// supertype names of the session (many distinct ones), puts them in the catalog's order, fills
// its lists and describes a chain of three filters, counting what it keeps; each run closes it
// again. Beside it, the floor: what the dialog's lists need of each annotation the update
// manager lists, read once through the same interfaces. Counters: the time against the floor's
// and the host calls per annotation (KRVBenchFloor.h).
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>

#include "KRVApplicationFrame.h"
#include "KRVBenchFilterSession.h"
#include "KRVBenchFloor.h"
#include "KRVComponentBase.h"
#include "KRVDlgScreen.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVIMBXNameServices.h"
#include "KRVITPSHighlightContent.h"
#include "KRVITPSToleranceZone.h"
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

// The chain the dialog describes; the filters go with DeleteAllFilters.
void MakeChain() {
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceType, "Type.2", 0.0, {}, 0, nullptr, FilterModeRefine));
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceValue, ">", 0.05, {}, 0, nullptr, FilterModeRefine));
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(
      new KRVTPSFilter(ChoiceSType, "Super.7", 0.0, {}, 0, nullptr, FilterModeUnion));
}

// The floor: each annotation the update manager lists, read once for what the dialog's lists
// need: its type and supertype names from the name services (each distinct name kept once),
// and whether one has a tolerance zone (the "By value" line) and one a highlight content (the
// default-tolerance line).
class Floor {
 public:
  explicit Floor(KRVTPSUpdateManager& manager) : _Manager(manager) {
    KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &_piNames);
  }
  ~Floor() {
    if (_piNames) _piNames->Release();
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  void operator()() {
    KRVListValKRVBaseUnknown_var annotations;
    _Manager.GetTPSList(&annotations);
    std::unordered_set<std::string> types, superTypes;
    bool value = false, defaults = false;
    for (const KRVBaseUnknown_var& annotation : annotations) {
      KRVUnicodeString type, superType;
      if (SUCCEEDED(_piNames->GetTypeName(annotation.get(), type))) types.insert(type.Std());
      if (SUCCEEDED(_piNames->GetSuperTypeName(annotation.get(), superType)))
        superTypes.insert(superType.Std());
      if (!value) value = static_cast<bool>(KRVITPSToleranceZone_var(annotation.get()));
      if (!defaults) defaults = static_cast<bool>(KRVITPSHighlightContent_var(annotation.get()));
    }
    benchmark::DoNotOptimize(types.size() + superTypes.size() + value + defaults);
  }

 private:
  KRVTPSUpdateManager& _Manager;
  KRVIMBXNameServices* _piNames = nullptr;
};

void BM_OpenFilterDialog(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVBenchFilterSession session(Build, count, MakeChain);
  size_t types = 0;
  auto open = [&] {
    auto* dialog = new KRVTPSWndFilter(KRVApplicationFrame::GetFrame()->GetMainWindow());
    types = static_cast<size_t>(dialog->TypeNames().Size());
    dialog->RequestDelayedDestruction();
    KRVFrmDelayedDestruction::Run();
    KRVDlgScreen::ClearBlockedBoxes();
  };
  Floor floor(*session._pManager);
  KRVBenchReportAgainstFloor(
      state, open, [&] { floor(); }, count);
  for (auto _ : state) {
    open();
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.counters["type_names"] = static_cast<double>(types);
  state.SetComplexityN(count);
}

// The floor alone.
void BM_FilterDialogFloor(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  KRVBenchFilterSession session(Build, count, MakeChain);
  Floor floor(*session._pManager);
  for (auto _ : state) floor();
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
