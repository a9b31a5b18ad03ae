#pragma once

#include "KRVVar.h"

// The graphic properties of a model object as the annotation application keeps them: a state
// that the application resets to 1 when it switches the annotation display.
class KRVIGraphicProperties : public KRVInterface<KRVIGraphicProperties> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIGraphicProperties"}; }
  virtual HRESULT SetState(int state) = 0;
  virtual HRESULT GetState(int& state) = 0;
};

using KRVIGraphicProperties_var = KRVVar<KRVIGraphicProperties>;
