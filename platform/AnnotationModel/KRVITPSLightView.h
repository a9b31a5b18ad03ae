#pragma once

#include "KRVMathPoint2D.h"
#include "KRVVar.h"

// A light view. Answering this interface is what tells the kind.
class KRVITPSLightView : public KRVInterface<KRVITPSLightView> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLightView"}; }
  // The display area stored with the view: its minimum corner in the view's plane and its size.
  // S_FALSE, and nothing written, when none is stored.
  virtual HRESULT GetStoredDisplayArea(KRVMathPoint2D& corner, double& width, double& height) = 0;
  // The representation that draws it ("Representation"), a new reference handed to the
  // caller; S_FALSE and null when it has none.
  virtual HRESULT GetRepresentation(KRVBaseUnknown** representation) = 0;
};

using KRVITPSLightView_var = KRVVar<KRVITPSLightView>;
