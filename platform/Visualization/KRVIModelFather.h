#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVVar.h"

// The objects of the model that hold an object and are told of its modifications.
class KRVIModelFather : public KRVInterface<KRVIModelFather> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIModelFather"}; }
  // Appends the fathers to `fathers`; a null entry ends the list.
  virtual HRESULT GetFathers(KRVListValKRVBaseUnknown_var& fathers) = 0;
};

using KRVIModelFather_var = KRVVar<KRVIModelFather>;
