#pragma once

#include "KRVIStreamUnstreamServices.h"

// The stand-in stream services: a stream's content is its relation "StreamContent".
// A reference's document is its relation "Document". Journaled ("ReadStream", the stream's
// name; "GetReferenceDocument", the reference's).
class KRV_PLATFORM_API KRVStandInStreamServices : public KRVIStreamUnstreamServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* ComponentName = "KRVETPSStreamUnstreamServices";
  // The creator the named-component registry holds.
  static KRVBaseUnknown* Create();

  // KRVIStreamUnstreamServices
  HRESULT ReadStream(KRVBaseUnknown* stream, KRVBaseUnknown** content) override;
  HRESULT GetReferenceDocument(KRVBaseUnknown* reference, KRVBaseUnknown** document) override;
};
