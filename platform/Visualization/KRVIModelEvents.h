#pragma once

#include "KRVModelEvent.h"

// Where a model object announces its modifications.
class KRVIModelEvents : public KRVInterface<KRVIModelEvents> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIModelEvents"}; }
  virtual HRESULT Dispatch(KRVModelEvent& event) = 0;
};

using KRVIModelEvents_var = KRVVar<KRVIModelEvents>;
