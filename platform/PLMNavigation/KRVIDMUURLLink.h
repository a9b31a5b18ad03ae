#pragma once

#include "KRVListValKRVUnicodeString.h"
#include "KRVVar.h"

// The web or document addresses linked to an object.
class KRVIDMUURLLink : public KRVInterface<KRVIDMUURLLink> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDMUURLLink"}; }
  // A new list the caller deletes; null on failure.
  virtual HRESULT GetURLs(KRVListValKRVUnicodeString*& urls) = 0;
};

using KRVIDMUURLLink_var = KRVVar<KRVIDMUURLLink>;
