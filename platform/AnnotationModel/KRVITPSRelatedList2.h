#pragma once

#include "KRVITPSList.h"

// An annotation with a second list of related annotations.
class KRVITPSRelatedList2 : public KRVInterface<KRVITPSRelatedList2> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSRelatedList2"}; }
  virtual HRESULT GetRelatedList2(KRVITPSList** annotations) = 0;
};

using KRVITPSRelatedList2_var = KRVVar<KRVITPSRelatedList2>;
