/*
 * Resolves a stream to its content and a reference to its document by following one relation of
 * the model object. Both methods keep the same order: refuse a null output pointer, clear the
 * output, journal the call, check the object, then look up the relation.
 */
#include "KRVStandInStreamServices.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"

const KRVMetaObject& KRVStandInStreamServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInStreamServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInStreamServices::Create() {
  return new KRVStandInStreamServices;
}

HRESULT KRVStandInStreamServices::ReadStream(KRVBaseUnknown* stream, KRVBaseUnknown** content) {
  if (!content) return E_INVALIDARG;
  *content = nullptr;
  KRVJournal::Record("ReadStream", "StreamServices", KRVStandInAnswers::NameOf(stream));
  const KRVStandInObject* model = KRVStandInObject::From(stream);
  if (!model) return E_INVALIDARG;
  return KRVStandInAnswers::OneOf(*model, "ReadStream", "StreamContent", content);
}

HRESULT KRVStandInStreamServices::GetReferenceDocument(KRVBaseUnknown* reference,
                                                       KRVBaseUnknown** document) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  KRVJournal::Record("GetReferenceDocument", "StreamServices",
                     KRVStandInAnswers::NameOf(reference));
  const KRVStandInObject* model = KRVStandInObject::From(reference);
  if (!model) return E_INVALIDARG;
  return KRVStandInAnswers::OneOf(*model, "GetReferenceDocument", "Document", document);
}
