#pragma once

#include "KRVITPSList.h"

// An annotation with a list of related annotations.
class KRVITPSRelatedList : public KRVInterface<KRVITPSRelatedList> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSRelatedList"}; }
  virtual HRESULT GetRelatedList(KRVITPSList** annotations) = 0;
};

using KRVITPSRelatedList_var = KRVVar<KRVITPSRelatedList>;
