#include "KRVStandInLinkedLightServices.h"

#include "KRVJournal.h"
#include "KRVStandInPaths.h"
#include "KRVStandInRoles.h"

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
  if (!model || !path || !hso) return E_INVALIDARG;
  if (model->Fails("AddLightTTRSToHSO")) return E_FAIL;
  int added = 0;
  for (const KRVBaseUnknown_var& geometry : model->Related(KRVStandInRole::ExactGeometries)) {
    KRVStandInObject* exact = KRVStandInObject::From(geometry.get());
    if (!exact) continue;
    KRVPathElement_var within = KRVPathElement_var::Adopt(KRVStandInPaths::Within(*exact, path));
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
  const std::vector<KRVBaseUnknown_var> linked = model->Related(KRVStandInRole::LinkedLight);
  for (const KRVBaseUnknown_var& annotation : linked) annotations.Append(annotation);
  KRVJournal::Record("GetLinkedAnnotations", "LinkedLight",
                     model->Name() + "," + std::to_string(linked.size()));
  return S_OK;
}
