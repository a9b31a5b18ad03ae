/*
 * Turns a path of model objects into the parallel chain of representations, using each object's
 * "RepId" value. One manager lives for the whole process, and the availability flag only decides
 * whether callers are given its address.
 */
#include "KRVVisManager.h"

#include <string>

#include "KRVJournal.h"
#include "KRVStandInObject.h"

namespace {
bool g_Available = true;
}  // namespace

KRVVisManager* KRVVisManager::GetVisManager() {
  static KRVVisManager manager;
  return g_Available ? &manager : nullptr;
}

void KRVVisManager::SetAvailable(bool available) {
  g_Available = available;
}

HRESULT KRVVisManager::GenerateRepPathFromPathElement(KRVPathElement& path,
                                                      const KRV3DViewpoint* viewpoint,
                                                      KRVRepPath& repPath, int interactiveContext,
                                                      int generativeAttribute, int option) {
  KRVStandInObject* leaf = KRVStandInObject::From(path.GetLeaf());
  // Recorded before the checks, so refused calls are journaled too, with an empty name when there
  // is no leaf object.
  KRVJournal::Record("GenerateRepPath", leaf ? leaf->Name() : "",
                     std::to_string(interactiveContext) + "," +
                         std::to_string(generativeAttribute) + "," + std::to_string(option));
  if (!viewpoint || path.GetSize() == 0 || (leaf && leaf->Fails("GenerateRepPath"))) return E_FAIL;
  for (const KRVBaseUnknown_var& element : path.Elements()) {
    KRVStandInObject* object = KRVStandInObject::From(element.get());
    std::optional<double> id = object ? object->Value("RepId") : std::nullopt;
    if (!id) {
      // The null entry keeps positions aligned: if only the second of three elements lacks an id,
      // entry 1 is null and entry 2 still matches the third element.
      repPath.AddChildElement(nullptr);
      continue;
    }
    // Adopt takes over the reference from new; the path keeps its own after `rep` goes out of
    // scope.
    KRVRep_var rep = KRVRep_var::Adopt(new KRVRep(object->Name(), static_cast<int>(*id)));
    repPath.AddChildElement(rep.get());
  }
  return S_OK;
}
