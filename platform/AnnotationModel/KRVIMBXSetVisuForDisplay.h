#pragma once

#include "KRVVar.h"

// The display-enabled switch of an annotation set.
class KRVIMBXSetVisuForDisplay : public KRVInterface<KRVIMBXSetVisuForDisplay> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXSetVisuForDisplay"}; }
  virtual HRESULT GetDisplayEnabled(bool& enabled) = 0;
  virtual HRESULT SetDisplayEnabled(bool enabled) = 0;
};

using KRVIMBXSetVisuForDisplay_var = KRVVar<KRVIMBXSetVisuForDisplay>;
