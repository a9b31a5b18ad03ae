/*
 * Looks up the object being worked on and the annotation set that goes with an object. Both
 * queries refuse a null output pointer before journaling, then pass their pick to Answer, which
 * settles the output and the result code for either one.
 */
#include "KRVStandInMBXCurrentObject.h"

#include <string>

#include "KRVFrmEditor.h"
#include "KRVJournal.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"

const KRVMetaObject& KRVStandInMBXCurrentObject::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInMBXCurrentObject", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInMBXCurrentObject::Create() {
  return new KRVStandInMBXCurrentObject;
}

namespace {
// A null pick is written out and reported as S_FALSE, not as an error. Otherwise the caller
// receives its own reference and must release it.
HRESULT Answer(KRVBaseUnknown* object, KRVBaseUnknown** out) {
  *out = object;
  if (!object) return S_FALSE;
  object->AddRef();
  return S_OK;
}
}  // namespace

HRESULT KRVStandInMBXCurrentObject::GetCurrentObject(KRVBaseUnknown** object) {
  if (!object) return E_INVALIDARG;
  KRVJournal::Record("GetCurrentObject", "MBX 23");
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  return Answer(editor ? editor->GetUIActiveObject().GetLeaf() : nullptr, object);
}

HRESULT KRVStandInMBXCurrentObject::GetAnnotationSet(KRVBaseUnknown* object, int option,
                                                     KRVBaseUnknown** set) {
  if (!set) return E_INVALIDARG;
  KRVJournal::Record("GetAnnotationSet", "MBX 23", std::to_string(option));
  KRVStandInObject* model = KRVStandInObject::From(object);
  if (!model) return Answer(nullptr, set);
  // Tested before the relations, so a set that is itself held by another set still answers itself.
  if (model->HasFacet("KRVITPSSet")) return Answer(model, set);
  if (KRVBaseUnknown* holder = model->First(KRVStandInRole::Set)) return Answer(holder, set);
  return Answer(model->First(KRVStandInRole::Sets), set);
}
