#pragma once

#include "KRVITPSList.h"

// A constructed geometry of an annotation set.
class KRVIMBXGeometry : public KRVInterface<KRVIMBXGeometry> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXGeometry"}; }
  // The TTRS that rest on the geometry.
  virtual HRESULT GetTTRSList(KRVITPSList** ttrs) = 0;
};

using KRVIMBXGeometry_var = KRVVar<KRVIMBXGeometry>;
