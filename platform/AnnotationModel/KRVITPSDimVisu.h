#pragma once

#include "KRVVar.h"

// A dimension visualization object of an annotation.
class KRVITPSDimVisu : public KRVInterface<KRVITPSDimVisu> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSDimVisu"}; }
  // The annotation it stands for; S_FALSE and null when none.
  virtual HRESULT GetAnnotation(KRVBaseUnknown** annotation) = 0;
};

using KRVITPSDimVisu_var = KRVVar<KRVITPSDimVisu>;
