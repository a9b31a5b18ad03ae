#include "KRVStandInTTRSServices.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInRoles.h"

using KRVStandInAnswers::ListOf;

const KRVMetaObject& KRVStandInTTRSServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInTTRSServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInTTRSServices::Create() {
  return new KRVStandInTTRSServices("TTRSServices");
}

KRVBaseUnknown* KRVStandInTTRSServices::CreateLight() {
  return new KRVStandInTTRSServices("LightTTRSServices");
}

void KRVStandInTTRSServices::Journal(const char* operation, KRVBaseUnknown* object,
                                     const std::string& more) const {
  std::string arguments = KRVStandInAnswers::NameOf(object);
  if (!more.empty()) arguments += "," + more;
  KRVJournal::Record(operation, _Name, arguments);
}

HRESULT KRVStandInTTRSServices::GetAppliedAnnotations(KRVITTRS* ttrs, KRVITPSList** annotations) {
  Journal("GetAppliedAnnotations", ttrs);
  return ListOf(ttrs, "GetAppliedAnnotations", KRVStandInRole::Annotations, annotations);
}

HRESULT KRVStandInTTRSServices::GetGeometricElements(KRVITTRS* ttrs, int level,
                                                     KRVITPSList** elements) {
  Journal("GetGeometricElements", ttrs, std::to_string(level));
  return ListOf(ttrs, "GetGeometricElements", KRVStandInRole::Geometries, elements);
}

HRESULT KRVStandInTTRSServices::GetRestrictedAreas(KRVITTRS* ttrs, KRVITPSList** areas) {
  Journal("GetRestrictedAreas", ttrs);
  return ListOf(ttrs, "GetRestrictedAreas", KRVStandInRole::RestrictedAreas, areas);
}

HRESULT KRVStandInTTRSServices::GetRepresentedTTRS(KRVBaseUnknown* object, int mode,
                                                   KRVITPSList** ttrs, int, int) {
  Journal("GetRepresentedTTRS", object, std::to_string(mode));
  return ListOf(object, "GetRepresentedTTRS", KRVStandInRole::RepresentedTTRS, ttrs);
}

HRESULT KRVStandInTTRSServices::GetRepresentingTTRS(KRVITTRS* ttrs, int kind,
                                                    KRVITPSList** representing, int) {
  Journal("GetRepresentingTTRS", ttrs, std::to_string(kind));
  return ListOf(ttrs, "GetRepresentingTTRS",
                std::string(KRVStandInRole::RepresentingTTRS) + "." + std::to_string(kind),
                representing);
}

HRESULT KRVStandInTTRSServices::GetLinkedAnnotations(KRVBaseUnknown* object,
                                                     KRVITPSList** annotations,
                                                     KRVBaseUnknown* context,
                                                     KRVRawCollint* identifiers) {
  Journal("GetLinkedAnnotations", object,
          KRVStandInAnswers::NameOf(context) + "," +
              std::to_string(identifiers ? identifiers->Size() : 0));
  return ListOf(object, "GetLinkedAnnotations", KRVStandInRole::LinkedAnnotations, annotations);
}
