/*
 * Gives a document its run-time class description and an identifier object, which exists only when
 * the name passed at construction is not empty.
 */
#include "KRVDocument.h"

HRESULT KRVDocId::GetDocName(KRVUnicodeString& name) const {
  name = KRVUnicodeString(_Name);
  return S_OK;
}

const KRVMetaObject& KRVDocument::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDocument", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVDocument::KRVDocument(const std::string& name)
    : _pDocId(name.empty() ? nullptr : std::make_unique<KRVDocId>(name)) {}

KRVDocument::~KRVDocument() = default;
