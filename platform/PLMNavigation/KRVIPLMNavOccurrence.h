#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// A product occurrence of the product structure. Answering it is what tells the kind.
class KRVIPLMNavOccurrence : public KRVInterface<KRVIPLMNavOccurrence> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavOccurrence"}; }
  // Appends the occurrence's children (product and representation occurrences), in order.
  virtual HRESULT GetChildren(KRVListValKRVBaseUnknown_var& children) = 0;
  // The reference it is an occurrence of, and the instance it is reached through (new
  // references); S_FALSE and null when it has none.
  virtual HRESULT GetReference(KRVBaseUnknown** reference) = 0;
  virtual HRESULT GetInstance(KRVBaseUnknown** instance) = 0;
};

using KRVIPLMNavOccurrence_var = KRVVar<KRVIPLMNavOccurrence>;
