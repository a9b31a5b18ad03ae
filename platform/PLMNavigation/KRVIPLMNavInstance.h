#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// An instance of a reference in the product structure: the occurrences it is reached as.
class KRVIPLMNavInstance : public KRVInterface<KRVIPLMNavInstance> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavInstance"}; }
  // Appends its occurrences that lie below `within` (null: everywhere).
  virtual HRESULT GetOccurrences(KRVBaseUnknown* within, KRVListValKRVBaseUnknown_var& found) = 0;
  // Appends the PLM components that designate it, from the instance itself upwards.
  virtual HRESULT GetPLMComponents(KRVListValKRVBaseUnknown_var& components) = 0;
  // The reference it instantiates (new reference); S_FALSE and null when it gives none.
  virtual HRESULT GetReference(KRVBaseUnknown** reference) = 0;
};

using KRVIPLMNavInstance_var = KRVVar<KRVIPLMNavInstance>;
