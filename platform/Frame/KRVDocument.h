#pragma once

#include <memory>
#include <string>

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// The identifier of a document: what names it in the session.
class KRV_PLATFORM_API KRVDocId {
 public:
  explicit KRVDocId(std::string name) : _Name(std::move(name)) {}
  // The document's name ("Bracket.part").
  HRESULT GetDocName(KRVUnicodeString& name) const;

 private:
  std::string _Name;
};

// A document of the session (a part, a product), as far as the library looks at it: its
// identifier, or none for a document not yet identified.
class KRV_PLATFORM_API KRVDocument : public KRVInterface<KRVDocument> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVDocument"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // `name` empty: a document without identifier.
  explicit KRVDocument(const std::string& name = {});
  // The identifier, borrowed; null when the document has none.
  const KRVDocId* GetDocId() const { return _pDocId.get(); }

 protected:
  ~KRVDocument() override;

 private:
  std::unique_ptr<KRVDocId> _pDocId;
};

using KRVDocument_var = KRVVar<KRVDocument>;
