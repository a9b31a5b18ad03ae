#pragma once

#include "KRVVar.h"

// Announces to the viewers that an object must be redrawn.
class KRVIRedrawEvent : public KRVInterface<KRVIRedrawEvent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIRedrawEvent"}; }
  virtual HRESULT Redraw() = 0;
};

using KRVIRedrawEvent_var = KRVVar<KRVIRedrawEvent>;
