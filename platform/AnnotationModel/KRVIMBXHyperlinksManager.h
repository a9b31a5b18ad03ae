#pragma once

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// The hyperlinks an object of the annotation application carries, as one text.
class KRVIMBXHyperlinksManager : public KRVInterface<KRVIMBXHyperlinksManager> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXHyperlinksManager"}; }
  // Empty when the object has none.
  virtual HRESULT GetHyperlinksText(KRVUnicodeString& text) = 0;
};

using KRVIMBXHyperlinksManager_var = KRVVar<KRVIMBXHyperlinksManager>;
