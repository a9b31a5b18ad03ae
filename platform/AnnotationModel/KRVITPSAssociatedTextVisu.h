#pragma once

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// An annotation with an associated text.
class KRVITPSAssociatedTextVisu : public KRVInterface<KRVITPSAssociatedTextVisu> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSAssociatedTextVisu"}; }
  // The associated text object and its text; S_FALSE and null when none.
  virtual HRESULT GetAssociatedText(KRVBaseUnknown** textObject, KRVUnicodeString& text) = 0;
};

using KRVITPSAssociatedTextVisu_var = KRVVar<KRVITPSAssociatedTextVisu>;
