#pragma once

#include "KRVVar.h"

// The text facet of an annotation: the text the designer wrote.
class KRVITPSTextSource : public KRVInterface<KRVITPSTextSource> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSTextSource"}; }
  // A new wide string the caller frees (KRVFreeWideString); null when there is no text.
  virtual HRESULT GetText(wchar_t** text) = 0;
};

using KRVITPSTextSource_var = KRVVar<KRVITPSTextSource>;
