// Cross-highlighting a large selection: every selected annotation with its TTRS and geometry,
// the limit off. Beside it, a floor that makes only the highlight-set additions any
// implementation must make, through the same host services: the selection itself again, then
// for each annotation its TTRS and its geometry, built, turned into representation paths and
// added silently, and one closing notification.
//
// Cross-highlighting one selected constructed geometry whose TTRS carries many annotations:
// the annotations applied to the TTRS and those the TTRS services link to the geometry, each
// with its TTRS. Its floor adds the same representation paths through the same services.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "KRVComponentBase.h"
#include "KRVEnvironment.h"
#include "KRVFrmContext.h"
#include "KRVHSO.h"
#include "KRVIBuildPath.h"
#include "KRVITPS.h"
#include "KRVITPSUIServices.h"
#include "KRVITTRS.h"
#include "KRVITTRSServices.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVSettingRepository.h"
#include "KRVStandInRoles.h"
#include "KRVStandInScene.h"
#include "KRVTPSCommandCSO.h"

namespace {

constexpr int kSets = 10;
using Clock = std::chrono::steady_clock;

// `count` flatnesses spread over ten sets of a part, each resting on a plane of its set through
// one TTRS; all of them selected at once, in a workbench switched on, without a limit.
struct Model {
  explicit Model(int count) {
    KRVPlatformReset::Run();
    KRVSettingRepository::Create("KRVDfuCheckHeaderWkb").WriteSetting("CheckCSO_PrtWks", 1);
    KRVFrmContext::SetWorkbench("PrtWks");
    KRVEnvironment::Set("ANNOTATIONS_CROSS_HIGHLIGHT_SEL_LIMIT", "none");
    _pScene = std::make_unique<KRVStandInScene>();
    KRVStandInScene& s = *_pScene;
    s.AddProduct("", "Root");
    s.AddPart("Root", "Part1");
    for (int i = 0; i < kSets; ++i) s.AddSet("Root/Part1", "Set." + std::to_string(i));
    std::vector<KRVBaseUnknown_var> selection;
    for (int i = 0; i < count; ++i) {
      const std::string set = "Root/Part1/Set." + std::to_string(i % kSets);
      const std::string plane = set + "/Plane." + std::to_string(i);
      const std::string flatness = set + "/Flatness." + std::to_string(i);
      s.AddGeometry(set, "Plane." + std::to_string(i));
      s.AddTolerance(set, "Flatness." + std::to_string(i), 0.1);
      s.AddTTRS(flatness, "TTRS", {plane});
      selection.emplace_back(s.MakePath(flatness).get());
    }
    s.Editor()->GetCSO()->SetElements(selection);
    KRVTPSCommandCSO::Init();
    KRVJournal::Clear();
  }
  ~Model() {
    KRVTPSCommandCSO::RemoveCommandCSO();
    _pScene.reset();
    KRVPlatformReset::Run();
  }
  KRVHSO& HSO() const { return *_pScene->Editor()->GetHSO(); }

  std::unique_ptr<KRVStandInScene> _pScene;
};

// What each floor adds for an object: its path built below the selected one, turned into a
// representation path and added to the highlight set silently, through the UI services.
class HighlightAdder {
 public:
  HighlightAdder() { KRVTPSInstantiateComponentBase(KRVTPSUIServicesComponent, &_piUI); }
  ~HighlightAdder() {
    if (_piUI) _piUI->Release();
  }
  HighlightAdder(const HighlightAdder&) = delete;
  HighlightAdder& operator=(const HighlightAdder&) = delete;

  void Add(KRVBaseUnknown* object, KRVPathElement* path, KRVHSO& hso) {
    KRVIBuildPath_var builder(object);
    KRVPathElement_var built, representation;
    bool highlightable = false;
    builder->BuildPath(path, built.GetAddress());
    _piUI->GetRepresentationPath(built.get(), representation.GetAddress(), highlightable);
    _piUI->AddRepresentationPathToHSO(representation.get(), &hso, 1, 0);
  }

 private:
  KRVITPSUIServices* _piUI = nullptr;
};

// The floor: the same additions, through the same services, and nothing else.
class Floor : HighlightAdder {
 public:
  Floor() { KRVMBXInstantiateComponentBase(KRVMBXTTRSServicesComponent, &_piTTRS); }
  ~Floor() {
    if (_piTTRS) _piTTRS->Release();
  }

  void Run(const Model& model) {
    KRVHSO& hso = model.HSO();
    const std::vector<KRVBaseUnknown_var>& selected = model._pScene->Editor()->GetCSO()->Elements();
    hso.Empty();
    for (const KRVBaseUnknown_var& element : selected) hso.AddElements(element.get());
    hso.EndAddElements();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      KRVPathElement_var path(*it);
      KRVITPS_var tps(path->GetLeaf());
      KRVITTRS_var ttrs;
      tps->GetTTRS(ttrs.GetAddress());
      Add(ttrs.get(), path.get(), hso);
      KRVITPSList_var geometries;
      _piTTRS->GetGeometricElements(ttrs.get(), 3, geometries.GetAddress());
      KRVBaseUnknown* geometry = nullptr;
      geometries->Item(0, &geometry);
      Add(geometry, path.get(), hso);
      if (geometry) geometry->Release();
    }
    hso.EndAddElements();
  }

 private:
  KRVITTRSServices* _piTTRS = nullptr;
};

// Runs the selection controller over the model's selection and its floor in turn, each
// checked to leave `expected` elements highlighted; reports the ratio of their times and the
// host calls per annotation (the journal's entries over `count`).
template <class Model, class Floor>
void RunAgainstFloor(benchmark::State& state, const Model& model, Floor& floor, int count,
                     int expected) {
  double dispatch = 0.0, floorTime = 0.0;
  size_t calls = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    KRVTPSCommandCSO::ProcessSelection();
    dispatch += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    if (model.HSO().GetSize() != expected) state.SkipWithError("wrong highlight set");
    calls += KRVJournal::Entries().size();
    KRVJournal::Clear();
    const auto floorStart = Clock::now();
    floor.Run(model);
    floorTime += std::chrono::duration<double>(Clock::now() - floorStart).count();
    if (model.HSO().GetSize() != expected) state.SkipWithError("wrong floor highlight set");
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.counters["ratio_to_floor"] = floorTime > 0.0 ? dispatch / floorTime : 0.0;
  state.counters["host_calls_per_annotation"] = static_cast<double>(calls) /
                                                static_cast<double>(count) /
                                                static_cast<double>(state.iterations());
  state.SetComplexityN(count);
}

void BM_CrossHighlightSelection(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Model model(count);
  Floor floor;
  RunAgainstFloor(state, model, floor, count, 3 * count);
}

void BM_CrossHighlightFloor(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Model model(count);
  Floor floor;
  for (auto _ : state) {
    floor.Run(model);
    state.PauseTiming();
    KRVJournal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

// One plane of a part's set, resting on one TTRS that `count` flatnesses are applied to; the
// plane selected, in a workbench switched on.
struct GeometryModel {
  explicit GeometryModel(int count) {
    KRVPlatformReset::Run();
    KRVSettingRepository::Create("KRVDfuCheckHeaderWkb").WriteSetting("CheckCSO_PrtWks", 1);
    KRVFrmContext::SetWorkbench("PrtWks");
    _pScene = std::make_unique<KRVStandInScene>();
    KRVStandInScene& s = *_pScene;
    s.AddProduct("", "Root");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    s.AddGeometry("Root/Part1/Set.1", "Plane.1");
    KRVStandInObject* ttrs = nullptr;
    for (int i = 0; i < count; ++i) {
      const std::string name = "Flatness." + std::to_string(i);
      KRVStandInObject* flatness = s.AddTolerance("Root/Part1/Set.1", name, 0.1);
      if (!ttrs) {
        ttrs = s.AddTTRS("Root/Part1/Set.1/" + name, "TTRS", {"Root/Part1/Set.1/Plane.1"});
      } else {
        ttrs->Append(KRVStandInRole::Annotations, flatness);
        flatness->Append(KRVStandInRole::TTRS, ttrs);
      }
    }
    _pTTRS = ttrs;
    s.Editor()->GetCSO()->SetElements({KRVBaseUnknown_var(s.MakePath("Root/Part1/Set.1/Plane.1"))});
    KRVTPSCommandCSO::Init();
    KRVJournal::Clear();
  }
  ~GeometryModel() {
    KRVTPSCommandCSO::RemoveCommandCSO();
    _pScene.reset();
    KRVPlatformReset::Run();
  }
  KRVHSO& HSO() const { return *_pScene->Editor()->GetHSO(); }

  std::unique_ptr<KRVStandInScene> _pScene;
  KRVStandInObject* _pTTRS = nullptr;
};

// The floor of a selected geometry: the selection again, then twice (applied to the TTRS,
// linked to the geometry) each annotation and its TTRS, and the geometry of the TTRS.
class GeometryFloor : HighlightAdder {
 public:
  void Run(const GeometryModel& model) {
    KRVHSO& hso = model.HSO();
    KRVPathElement_var path(model._pScene->Editor()->GetCSO()->GetElement(1));
    hso.Empty();
    hso.AddElements(path.get());
    hso.EndAddElements();
    const std::vector<KRVBaseUnknown_var> annotations =
        model._pTTRS->Related(KRVStandInRole::Annotations);
    auto addAnnotations = [&] {
      for (const KRVBaseUnknown_var& annotation : annotations) {
        Add(annotation.get(), path.get(), hso);
        Add(model._pTTRS, path.get(), hso);
      }
    };
    addAnnotations();
    Add(path->GetLeaf(), path.get(), hso);
    addAnnotations();
    hso.EndAddElements();
  }
};

void BM_CrossHighlightGeometry(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GeometryModel model(count);
  GeometryFloor floor;
  RunAgainstFloor(state, model, floor, count, 1 + 4 * count + 1);
}

BENCHMARK(BM_CrossHighlightGeometry)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_CrossHighlightSelection)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_CrossHighlightFloor)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
