#pragma once

#include "KRVITPSList.h"
#include "KRVITPSSet.h"

// An annotation view: its elements and its set.
class KRVITPSView : public KRVInterface<KRVITPSView> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSView"}; }
  // E_FAIL when the view gives no list.
  virtual HRESULT GetElements(KRVITPSList** elements) = 0;
  virtual HRESULT GetSet(KRVITPSSet** set) = 0;
};

using KRVITPSView_var = KRVVar<KRVITPSView>;
