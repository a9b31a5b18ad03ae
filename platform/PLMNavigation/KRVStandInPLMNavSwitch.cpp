/*
 * Answers a product's tessellated document by resolving the product to its model object and
 * handing that object's relation to the shared answer helper, after journaling the request.
 */
#include "KRVStandInPLMNavSwitch.h"

#include <string>

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"

const KRVMetaObject& KRVStandInPLMNavSwitch::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInPLMNavSwitch", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInPLMNavSwitch::Create() {
  return new KRVStandInPLMNavSwitch;
}

HRESULT KRVStandInPLMNavSwitch::GetTessellatedDocument(KRVIPLMNavProvider* product,
                                                       KRVBaseUnknown** document, int& load) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  // Recorded ahead of the model check, so a call that ends there with E_INVALIDARG still leaves an
  // entry, while a null `document` leaves none. `load` is only read here.
  KRVJournal::Record("GetTessellatedDocument", "PLMNavSwitch",
                     KRVStandInAnswers::NameOf(product) + "," + std::to_string(load));
  const KRVStandInObject* model = KRVStandInObject::From(product);
  if (!model) return E_INVALIDARG;
  return KRVStandInAnswers::OneOf(*model, "GetTessellatedDocument", "TessellatedDocument",
                                  document);
}
