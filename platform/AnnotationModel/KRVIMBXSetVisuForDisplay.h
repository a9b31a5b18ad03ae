#pragma once

#include "KRVVar.h"

// The display switches of an annotation set: display-enabled, and the workbench-display switch
// with which the host shows a set only in the workbenches that ask for it.
class KRVIMBXSetVisuForDisplay : public KRVInterface<KRVIMBXSetVisuForDisplay> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXSetVisuForDisplay"}; }
  virtual HRESULT GetDisplayEnabled(bool& enabled) = 0;
  virtual HRESULT SetDisplayEnabled(bool enabled) = 0;
  virtual HRESULT GetWorkbenchDisplay(bool& display) = 0;
  virtual HRESULT SetWorkbenchDisplay(bool display) = 0;
};

using KRVIMBXSetVisuForDisplay_var = KRVVar<KRVIMBXSetVisuForDisplay>;
