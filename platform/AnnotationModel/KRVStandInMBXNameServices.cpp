/*
 * Keeps one filter chain shared by every instance and answers type names for annotations.
 * SetFilterList takes ownership of the list passed in, while GetFilterList and CommittedChain hand
 * out the same pointer without giving it away. A pointer read earlier dangles once a different
 * list is set or Reset runs. The name queries leave their output untouched when they fail.
 */
#include "KRVStandInMBXNameServices.h"

#include <string>

#include "KRVITPS.h"
#include "KRVJournal.h"
#include "KRVStandInObject.h"

namespace {
KRVRawCollPV* g_pCommittedChain = nullptr;

// The model object behind an annotation, or null for anything else.
const KRVStandInObject* AnnotationOf(KRVBaseUnknown* object) {
  // The conversion yields null when the object does not answer KRVITPS, so a model object that is
  // no annotation gets E_FAIL from the name queries.
  KRVITPS_var annotation(object);
  return annotation ? KRVStandInObject::From(object) : nullptr;
}
}  // namespace

const KRVMetaObject& KRVStandInMBXNameServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInMBXNameServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInMBXNameServices::Create() {
  return new KRVStandInMBXNameServices;
}

KRVRawCollPV* KRVStandInMBXNameServices::CommittedChain() {
  return g_pCommittedChain;
}

void KRVStandInMBXNameServices::Reset() {
  delete g_pCommittedChain;
  g_pCommittedChain = nullptr;
}

// With no chain committed the answer is S_OK with a null list, so callers must test the pointer as
// well as the result.
HRESULT KRVStandInMBXNameServices::GetFilterList(KRVRawCollPV** list) {
  if (!list) return E_INVALIDARG;
  *list = g_pCommittedChain;
  return S_OK;
}

HRESULT KRVStandInMBXNameServices::SetFilterList(KRVRawCollPV* list) {
  KRVJournal::Record("SetFilterList", "MBX 59", list ? std::to_string(list->Size()) : "null");
  // Committing the list already held must not delete it, or the next line would store a freed
  // pointer. This happens when a caller edits the list from GetFilterList and sets it again.
  if (list != g_pCommittedChain) delete g_pCommittedChain;
  g_pCommittedChain = list;
  return S_OK;
}

HRESULT KRVStandInMBXNameServices::LaunchLightFilter() {
  KRVJournal::Record("LaunchLightFilter", "MBX 59");
  return S_OK;
}

HRESULT KRVStandInMBXNameServices::GetTypeName(KRVBaseUnknown* annotation, KRVUnicodeString& name) {
  const KRVStandInObject* object = AnnotationOf(annotation);
  if (!object) return E_FAIL;
  name = KRVUnicodeString(object->Text("TypeName").value_or(object->GetLateType()));
  return S_OK;
}

HRESULT KRVStandInMBXNameServices::GetSuperTypeName(KRVBaseUnknown* annotation,
                                                    KRVUnicodeString& name) {
  const KRVStandInObject* object = AnnotationOf(annotation);
  if (!object) return E_FAIL;
  name = KRVUnicodeString(object->Text("SuperTypeName").value_or("Annotation"));
  return S_OK;
}
