#pragma once

#include "KRVITPSList.h"
#include "KRVITPSSet.h"
#include "KRVMathPlane.h"

// An annotation view: its elements, its set, its plane and the area of the plane it covers.
class KRVITPSView : public KRVInterface<KRVITPSView> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSView"}; }
  // E_FAIL when the view gives no list.
  virtual HRESULT GetElements(KRVITPSList** elements) = 0;
  virtual HRESULT GetSet(KRVITPSSet** set) = 0;
  // A new plane that the caller deletes; E_FAIL and null when the view gives none.
  virtual HRESULT GetPlane(KRVMathPlane** plane) = 0;
  // The corners of the covered area in the coordinates of the view's plane; E_FAIL when the
  // view gives none, and the corners are left as they are.
  virtual HRESULT GetAreaCorners(KRVMathPoint2D& minimum, KRVMathPoint2D& maximum) = 0;
  // The kind of view the annotation application gives it ("ViewType", 0 unless given).
  virtual HRESULT GetViewType(int& type) = 0;
};

using KRVITPSView_var = KRVVar<KRVITPSView>;
