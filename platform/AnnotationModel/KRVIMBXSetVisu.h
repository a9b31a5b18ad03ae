#pragma once

#include "KRVVar.h"

// The visualization of an annotation set: its display and its refresh.
class KRVIMBXSetVisu : public KRVInterface<KRVIMBXSetVisu> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXSetVisu"}; }
  virtual HRESULT SetDisplay(bool display) = 0;
  virtual HRESULT RefreshDisplay(bool full) = 0;
};

using KRVIMBXSetVisu_var = KRVVar<KRVIMBXSetVisu>;
