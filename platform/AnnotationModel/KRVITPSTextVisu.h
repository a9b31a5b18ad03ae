#pragma once

#include "KRVITPS.h"

// A text that points to an annotation.
class KRVITPSTextVisu : public KRVInterface<KRVITPSTextVisu> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSTextVisu"}; }
  // The annotation the text points to; S_FALSE and null when none.
  virtual HRESULT GetPointedAnnotation(KRVITPS** annotation) = 0;
};

using KRVITPSTextVisu_var = KRVVar<KRVITPSTextVisu>;
