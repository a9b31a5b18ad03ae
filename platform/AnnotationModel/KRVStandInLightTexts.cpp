/*
 * Answers an annotation's special text objects by journaling the request and then leaving the
 * lookup to KRVStandInAnswers::ListOf, whose result is returned unchanged.
 */
#include "KRVStandInLightTexts.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInRoles.h"

const KRVMetaObject& KRVStandInLightTexts::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVStandInLightTexts", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInLightTexts::Create() {
  return new KRVStandInLightTexts;
}

HRESULT KRVStandInLightTexts::GetSpecialTextObjects(KRVBaseUnknown* annotation,
                                                    KRVITPSList** objects) {
  // Recorded before the lookup, so a request that then fails appears in the journal as well.
  KRVJournal::Record("GetSpecialTextObjects", "LightTexts", KRVStandInAnswers::NameOf(annotation));
  return KRVStandInAnswers::ListOf(annotation, "GetSpecialTextObjects",
                                   KRVStandInRole::LightSpecialText, objects);
}
