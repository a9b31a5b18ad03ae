#pragma once

#include "KRVVar.h"

// The annotation application's stream services (the component
// "KRVETPSStreamUnstreamServices"): what a stored stream holds once read.
class KRVIStreamUnstreamServices : public KRVInterface<KRVIStreamUnstreamServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIStreamUnstreamServices"}; }
  // Reads `stream`; its content is a new reference, S_FALSE and null when it holds nothing.
  virtual HRESULT ReadStream(KRVBaseUnknown* stream, KRVBaseUnknown** content) = 0;
  // The document a representation reference is stored in (a new reference); S_FALSE and null
  // when it has none.
  virtual HRESULT GetReferenceDocument(KRVBaseUnknown* reference, KRVBaseUnknown** document) = 0;
};
using KRVIStreamUnstreamServices_var = KRVVar<KRVIStreamUnstreamServices>;
