#pragma once

#include "KRVITPSList.h"

// The geometric side of an annotation view: its plane and the captures that hold it.
class KRVIMBXView : public KRVInterface<KRVIMBXView> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXView"}; }
  // Origin, then the plane's two directions.
  virtual HRESULT GetPlane(double origin[3], double first[3], double second[3]) = 0;
  virtual HRESULT GetCaptures(KRVITPSList** captures) = 0;
  // Its annotation sketch: S_OK and a new reference, S_FALSE and null when it has none.
  virtual HRESULT GetAnnotationSketch(KRVBaseUnknown** sketch) = 0;
  // The object that holds it (its set), a new reference; E_FAIL and null when none.
  virtual HRESULT GetOwner(KRVBaseUnknown** owner) = 0;
  // Its state: 0 when it was never set up ("State", 1 unless given).
  virtual HRESULT GetState(int& state) = 0;
};

using KRVIMBXView_var = KRVVar<KRVIMBXView>;
