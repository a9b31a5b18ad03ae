/*
 * Answers which light annotations and TTRS are linked to objects, paths and imports, from the
 * relations of the model objects. The single queries read one model object, while
 * SearchLinkedWithinLimit walks a list of paths and can be steered by SetSearch. Lists come from
 * ListOrNull, so a null list means that nothing is linked and is not a failure.
 */
#include "KRVStandInLinkedLightServices.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInList.h"
#include "KRVStandInPaths.h"
#include "KRVStandInRoles.h"

namespace {
// Shared by all instances and kept until the next SetSearch, so a mode set for one search governs
// the later ones too.
KRVStandInLinkedLightServices::Search g_Search = KRVStandInLinkedLightServices::Search::Answer;

// A new list of a role of the model object, null when the role is empty.
KRVITPSList* ListOrNull(const KRVStandInObject* model, std::string_view role) {
  if (!model) return nullptr;
  std::vector<KRVBaseUnknown_var> items = model->Related(role);
  // No reference to the new list is kept here; it passes to whoever receives the pointer.
  return items.empty() ? nullptr : KRVStandInList::Make(items);
}
}  // namespace

void KRVStandInLinkedLightServices::SetSearch(Search search) {
  g_Search = search;
}

const KRVMetaObject& KRVStandInLinkedLightServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInLinkedLightServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInLinkedLightServices::Create() {
  return new KRVStandInLinkedLightServices;
}

HRESULT KRVStandInLinkedLightServices::AddLightTTRSToHSO(KRVITTRS* ttrs, KRVPathElement* path,
                                                         KRVHSO* hso) {
  KRVStandInObject* model = KRVStandInObject::From(ttrs);
  // These refusals and the told failure below return before the journal entry at the end, so
  // AddLightTTRSToHSO leaves a record only when it succeeds.
  if (!model || !path || !hso) return E_INVALIDARG;
  if (model->Fails("AddLightTTRSToHSO")) return E_FAIL;
  int added = 0;
  for (const KRVBaseUnknown_var& geometry : model->Related(KRVStandInRole::ExactGeometries)) {
    KRVStandInObject* exact = KRVStandInObject::From(geometry.get());
    if (!exact) continue;
    KRVPathElement_var within = KRVPathElement_var::Adopt(KRVStandInPaths::Within(*exact, path));
    // A geometry with no path within `path` is skipped and not counted: three exact geometries,
    // one of them not found, are journaled as 2 and the result is still S_OK.
    if (!within) continue;
    hso->AddElements(within.get());
    ++added;
  }
  KRVJournal::Record("AddLightTTRSToHSO", "LinkedLight",
                     model->Name() + "," + std::to_string(added));
  return S_OK;
}

HRESULT KRVStandInLinkedLightServices::GetLinkedAnnotations(
    KRVBaseUnknown* object, KRVListValKRVBaseUnknown_var& annotations, int) {
  KRVStandInObject* model = KRVStandInObject::From(object);
  if (!model) return E_INVALIDARG;
  if (model->Fails("GetLinkedAnnotations")) return E_FAIL;
  // Held in a local so that the number journaled is what this call appended, not the total of a
  // list that may already have had entries.
  const std::vector<KRVBaseUnknown_var> linked = model->Related(KRVStandInRole::LinkedLight);
  for (const KRVBaseUnknown_var& annotation : linked) annotations.Append(annotation);
  KRVJournal::Record("GetLinkedAnnotations", "LinkedLight",
                     model->Name() + "," + std::to_string(linked.size()));
  return S_OK;
}

HRESULT KRVStandInLinkedLightServices::GetPathAnnotations(KRVPathElement* path, int,
                                                          KRVITPSList** annotations) {
  if (!annotations) return E_INVALIDARG;
  *annotations = nullptr;
  // A null path and a leaf outside the model both end as a null leaf, which is journaled first and
  // then refused with E_INVALIDARG.
  KRVStandInObject* leaf = path ? KRVStandInObject::From(path->GetLeaf()) : nullptr;
  KRVJournal::Record("GetPathAnnotations", "LinkedLight", KRVStandInAnswers::NameOf(leaf));
  if (!leaf) return E_INVALIDARG;
  if (leaf->Fails("GetPathAnnotations")) return E_FAIL;
  *annotations = ListOrNull(leaf, KRVStandInRole::LinkedLight);
  return S_OK;
}

HRESULT KRVStandInLinkedLightServices::GetImportObjects(KRVBaseUnknown* import,
                                                        KRVITPSList** objects, int) {
  if (!objects) return E_INVALIDARG;
  *objects = nullptr;
  KRVStandInObject* model = KRVStandInObject::From(import);
  KRVJournal::Record("GetImportObjects", "LinkedLight", KRVStandInAnswers::NameOf(model));
  if (!model) return E_INVALIDARG;
  if (model->Fails("GetImportObjects")) return E_FAIL;
  *objects = ListOrNull(model, KRVStandInRole::ImportObjects);
  return S_OK;
}

HRESULT KRVStandInLinkedLightServices::SearchLinkedWithinLimit(KRVRawCollPV& paths, double limit,
                                                               KRVRawCollPV& annotations,
                                                               KRVRawCollPV& ttrs,
                                                               unsigned char& exceeded) {
  size_t found = 0;
  if (g_Search != Search::Fail) {
    for (void* entry : paths) {
      auto* path = static_cast<KRVPathElement*>(entry);
      const KRVStandInObject* leaf = path ? KRVStandInObject::From(path->GetLeaf()) : nullptr;
      KRVITPSList* linked = ListOrNull(leaf, KRVStandInRole::LinkedLight);
      // Counts linked annotations over all the paths, not paths or TTRS, for the comparison with
      // the limit.
      if (leaf) found += leaf->Related(KRVStandInRole::LinkedLight).size();
      // One entry goes into each list for every path, null when nothing is linked. With lists that
      // start empty, entry 2 of both therefore belongs to the second path; skipping the nulls
      // would break that match.
      annotations.Append(linked);
      ttrs.Append(ListOrNull(leaf, KRVStandInRole::LinkedLightTTRS));
    }
    // Makes the two lists differ in length: two paths with lists that start empty leave two
    // entries in `annotations` and one in `ttrs`.
    if (g_Search == Search::OneListShort && ttrs.Size() > 0) {
      // Positions count from 1, so the index Size() is the last entry. The collection holds plain
      // pointers, so the list is released before its position goes; afterwards nothing here would
      // point to it.
      if (auto* last = static_cast<KRVITPSList*>(ttrs[ttrs.Size()])) last->Release();
      ttrs.RemovePosition(ttrs.Size());
    }
    // A limit of -1 means no limit. Paths with 3 and 2 annotations give 5, which exceeds a limit
    // of 4 but not one of 5. The lists are delivered in full either way. The flag is only raised
    // here, so the caller's starting value stands for "not exceeded".
    if (limit != -1.0 && static_cast<double>(found) > limit) exceeded = 1;
  }
  // Written in every mode, failure included. The limit loses its fraction on the way: 2.5 is
  // journaled as 2.
  KRVJournal::Record("SearchLinkedWithinLimit", "LinkedLight",
                     std::to_string(paths.Size()) + "," + std::to_string(static_cast<int>(limit)) +
                         "," + (exceeded ? "1" : "0"));
  return g_Search == Search::Fail ? E_FAIL : S_OK;
}
