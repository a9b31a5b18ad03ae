#pragma once

#include "KRVIUnknownList.h"

// A counted list of the annotation model: a list of objects whose items are 0-based and may be
// null.
class KRVITPSList : public KRVInterface<KRVITPSList, KRVIUnknownList> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSList"}; }
};

using KRVITPSList_var = KRVVar<KRVITPSList>;
