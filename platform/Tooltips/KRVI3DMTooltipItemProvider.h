#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// An object that has tooltip items: each item answers KRVI3DMTooltipItem and may answer
// KRVI3DMTooltipItemLink.
class KRVI3DMTooltipItemProvider : public KRVInterface<KRVI3DMTooltipItemProvider> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVI3DMTooltipItemProvider"}; }
  // Appends the provider's items, in their order, to `items`.
  virtual HRESULT GetTooltipItems(KRVListValKRVBaseUnknown_var& items) = 0;
};

using KRVI3DMTooltipItemProvider_var = KRVVar<KRVI3DMTooltipItemProvider>;
