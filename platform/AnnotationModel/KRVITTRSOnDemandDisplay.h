#pragma once

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// What an attribute shows when asked for it (its description on demand).
class KRVITTRSOnDemandDisplay : public KRVInterface<KRVITTRSOnDemandDisplay> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITTRSOnDemandDisplay"}; }
  // Empty when there is nothing to show.
  virtual HRESULT GetOnDemandText(KRVUnicodeString& text) = 0;
};

using KRVITTRSOnDemandDisplay_var = KRVVar<KRVITTRSOnDemandDisplay>;
