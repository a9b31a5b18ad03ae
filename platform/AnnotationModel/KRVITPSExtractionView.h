#pragma once

#include "KRVITPSList.h"
#include "KRVList.h"
#include "KRVMathPlane.h"

// An extraction view: a view cut out of other views of its set along a contour of points.
class KRVITPSExtractionView : public KRVInterface<KRVITPSExtractionView> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSExtractionView"}; }
  // The views the extraction is based on.
  virtual HRESULT GetAssociatedViews(KRVITPSList** views) = 0;
  // Appends the contour's points as new points that the caller deletes.
  virtual HRESULT GetPoints(KRVList1<KRVMathPoint*>& points) = 0;
  // The plane of the contour; a view without one leaves `plane` as it is.
  virtual HRESULT GetPlane(KRVMathPlane& plane) = 0;
  // Whether the contour is taken the other way round ("Reverse", false unless given).
  virtual HRESULT GetReverseFlag(bool& reverse) = 0;
};

using KRVITPSExtractionView_var = KRVVar<KRVITPSExtractionView>;
