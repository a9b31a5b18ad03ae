/*
 * Turns the leaf of a path into the objects to highlight with it, read from the leaf's relations.
 * One class serves two components, and the name given at creation changes only what the journal
 * shows. GetObjectsToHighlight appends to the caller's list, while GetAssociatedObjects hands over
 * a new KRVSO.
 */
#include "KRVStandInCrossHighlight.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInPaths.h"
#include "KRVStandInRoles.h"

const KRVMetaObject& KRVStandInCrossHighlight::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInCrossHighlight", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInCrossHighlight::CreateAnnotationManager() {
  return (new KRVStandInCrossHighlight(AnnotationManagerName))->Primary();
}

KRVBaseUnknown* KRVStandInCrossHighlight::CreateBiDiManager() {
  return (new KRVStandInCrossHighlight(BiDiManagerName))->Primary();
}

HRESULT KRVStandInCrossHighlight::GetObjectsToHighlight(KRVPathElement* selected, KRVPathElement*,
                                                        KRVListValKRVBaseUnknown_var& objects) {
  if (!selected) return E_INVALIDARG;
  KRVStandInObject* leaf = KRVStandInObject::From(selected->GetLeaf());
  KRVJournal::Record("GetObjectsToHighlight", _Name, KRVStandInAnswers::NameOf(leaf));
  // A leaf outside the model has no relations to read: the call succeeds with nothing appended.
  if (!leaf) return S_OK;
  for (const KRVBaseUnknown_var& entry : leaf->Related(KRVStandInRole::CrossHighlight)) {
    if (KRVStandInObject* object = KRVStandInObject::From(entry.get()))
      objects.Append(KRVBaseUnknown_var::Adopt(KRVStandInPaths::FromRoot(*object)));
    else
      objects.Append(entry);
  }
  return S_OK;
}

HRESULT KRVStandInCrossHighlight::GetAssociatedObjects(KRVPathElement* path, KRVSO** objects) {
  if (!objects) return E_INVALIDARG;
  *objects = nullptr;
  KRVStandInObject* leaf = path ? KRVStandInObject::From(path->GetLeaf()) : nullptr;
  KRVJournal::Record("GetAssociatedObjects", _Name, KRVStandInAnswers::NameOf(leaf));
  // Refused only after the journal entry, so a call with a null path is recorded as well.
  if (!path) return E_INVALIDARG;
  if (leaf && leaf->Fails("GetAssociatedObjects")) return E_FAIL;
  // A leaf outside the model, or one without associations, still gets a new KRVSO with nothing
  // added; the output stays null only when the call fails.
  auto* set = new KRVSO;
  if (leaf)
    for (const KRVBaseUnknown_var& entry : leaf->Related(KRVStandInRole::Associations)) {
      // Adopt takes over the new path's reference and the temporary drops it at the end of the
      // statement, so the path then lives only through what AddElement keeps.
      if (KRVStandInObject* object = KRVStandInObject::From(entry.get()))
        set->AddElement(KRVPathElement_var::Adopt(KRVStandInPaths::FromRoot(*object)).get());
      else
        set->AddElement(entry.get());
    }
  *objects = set;
  return S_OK;
}
