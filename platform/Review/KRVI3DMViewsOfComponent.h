#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// What the review tools ask an annotation set or a view for: the views it holds, by kind, and
// its captures. Each operation appends to the caller's list.
class KRVI3DMViewsOfComponent : public KRVInterface<KRVI3DMViewsOfComponent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVI3DMViewsOfComponent"}; }
  virtual HRESULT GetAllViews(KRVListValKRVBaseUnknown_var& views) = 0;
  virtual HRESULT GetNonExtractionViews(KRVListValKRVBaseUnknown_var& views) = 0;
  virtual HRESULT GetExtractionViews(KRVListValKRVBaseUnknown_var& views) = 0;
  // The extraction views, and the other views on which no extraction view is based.
  virtual HRESULT GetTopLevelViews(KRVListValKRVBaseUnknown_var& views) = 0;
  virtual HRESULT GetCaptures(KRVListValKRVBaseUnknown_var& captures) = 0;
};

using KRVI3DMViewsOfComponent_var = KRVVar<KRVI3DMViewsOfComponent>;
