/*
 * Answers annotation and TTRS queries for three components, which differ only in the _Component
 * string their creators pass in and the journal shows. GetLinkedAnnotations follows the relations
 * itself, from the object to its TTRS and from there to the annotations. The other queries journal
 * first, then let KRVStandInAnswers::ListOf read a single role of the object asked about.
 */
#include "KRVStandInTTRSServices.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInList.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"

namespace {
std::string NameOf(KRVBaseUnknown* object) {
  const KRVStandInObject* model = KRVStandInObject::From(object);
  return model ? model->Name() : (object ? object->ClassName() : "");
}
}  // namespace

const KRVMetaObject& KRVStandInTTRSServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInTTRSServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInTTRSServices::CreateTPS1() {
  return new KRVStandInTTRSServices("TPS 1");
}

KRVBaseUnknown* KRVStandInTTRSServices::CreateMBX1() {
  return new KRVStandInTTRSServices("MBX 1");
}

KRVBaseUnknown* KRVStandInTTRSServices::CreateMBX56() {
  return new KRVStandInTTRSServices("MBX 56");
}

HRESULT KRVStandInTTRSServices::GetLinkedAnnotations(KRVBaseUnknown* object, KRVITPSList** linked,
                                                     KRVBaseUnknown* context, KRVRawCollint* ids) {
  if (!linked) return E_INVALIDARG;
  *linked = nullptr;
  std::string idText;
  if (ids)
    for (int id : *ids) idText += (idText.empty() ? "" : ",") + std::to_string(id);
  // Null ids are written as "-" and an empty collection as nothing, so the two stay distinct:
  // object A without context gives "A;;-" or "A;;", and with ids 3 and 7 "A;;3,7".
  KRVJournal::Record("GetLinkedAnnotations", _Component,
                     NameOf(object) + ";" + NameOf(context) + ";" + (ids ? idText : "-"));
  const KRVStandInObject* model = KRVStandInObject::From(object);
  if (!model) return E_INVALIDARG;
  if (model->Fails("GetLinkedAnnotations")) return E_FAIL;
  // Duplicates are kept: if the first TTRS has annotations a and b and the second has b, the
  // result is a, b, b.
  std::vector<KRVBaseUnknown_var> found;
  for (const KRVBaseUnknown_var& ttrs : model->Related(KRVStandInRole::TTRS))
    if (const KRVStandInObject* tie = KRVStandInObject::From(ttrs.get()))
      for (const KRVBaseUnknown_var& annotation : tie->Related(KRVStandInRole::Annotations))
        found.push_back(annotation);
  // Finding nothing is a success with a null list, so callers must test the pointer as well as the
  // result code.
  if (found.empty()) return S_OK;
  *linked = KRVStandInList::Make(found);
  return S_OK;
}

void KRVStandInTTRSServices::Journal(const char* operation, KRVBaseUnknown* object,
                                     const std::string& more) const {
  std::string arguments = NameOf(object);
  // The comma is added only with an extra argument: "T" alone, "T,2" with level 2.
  if (!more.empty()) arguments += "," + more;
  KRVJournal::Record(operation, _Component, arguments);
}

HRESULT KRVStandInTTRSServices::GetAppliedAnnotations(KRVITTRS* ttrs, KRVITPSList** annotations) {
  Journal("GetAppliedAnnotations", ttrs);
  return KRVStandInAnswers::ListOf(ttrs, "GetAppliedAnnotations", KRVStandInRole::Annotations,
                                   annotations);
}

HRESULT KRVStandInTTRSServices::GetGeometricElements(KRVITTRS* ttrs, int level,
                                                     KRVITPSList** elements) {
  // The level is journaled but does not filter the elements returned.
  Journal("GetGeometricElements", ttrs, std::to_string(level));
  return KRVStandInAnswers::ListOf(ttrs, "GetGeometricElements", KRVStandInRole::Geometries,
                                   elements);
}

HRESULT KRVStandInTTRSServices::GetRestrictedAreas(KRVITTRS* ttrs, KRVITPSList** areas) {
  Journal("GetRestrictedAreas", ttrs);
  return KRVStandInAnswers::ListOf(ttrs, "GetRestrictedAreas", KRVStandInRole::RestrictedAreas,
                                   areas);
}

HRESULT KRVStandInTTRSServices::GetRepresentedTTRS(KRVBaseUnknown* object, int mode,
                                                   KRVITPSList** ttrs, int, int) {
  // The mode only reaches the journal; the last two arguments are ignored.
  Journal("GetRepresentedTTRS", object, std::to_string(mode));
  return KRVStandInAnswers::ListOf(object, "GetRepresentedTTRS", KRVStandInRole::RepresentedTTRS,
                                   ttrs);
}

HRESULT KRVStandInTTRSServices::GetRepresentingTTRS(KRVITTRS* ttrs, int kind,
                                                    KRVITPSList** representing, int) {
  Journal("GetRepresentingTTRS", ttrs, std::to_string(kind));
  // The kind is part of the role key, so kind 2 reads the relation whose name ends in ".2" and
  // each kind has its own list.
  return KRVStandInAnswers::ListOf(
      ttrs, "GetRepresentingTTRS",
      std::string(KRVStandInRole::RepresentingTTRS) + "." + std::to_string(kind), representing);
}
