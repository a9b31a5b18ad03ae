#pragma once

#include "KRVITPSList.h"

// An annotation set: its annotations, constructed geometries, views, captures and active view.
// Each list operation answers a new list (E_FAIL when the set does not give it).
class KRVIMBXSet : public KRVInterface<KRVIMBXSet> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXSet"}; }
  virtual HRESULT GetAnnotations(KRVITPSList** annotations) = 0;
  virtual HRESULT GetGeometries(KRVITPSList** geometries) = 0;
  virtual HRESULT GetViews(KRVITPSList** views) = 0;
  virtual HRESULT GetCaptures(KRVITPSList** captures) = 0;
  // The active view; E_FAIL and null when no view is active.
  virtual HRESULT GetActiveView(KRVBaseUnknown** view) = 0;
  // Makes `view` the active view (null: none).
  virtual HRESULT ActivateView(KRVBaseUnknown* view, bool refresh) = 0;
  // The representation that holds the set (its part or product), a new reference; E_FAIL and
  // null when none.
  virtual HRESULT GetRepresentation(KRVBaseUnknown** representation) = 0;
  // The set's answer to the listing query: `flag` in, the set's state out ("ListingFlag",
  // 0 unless set: the set is listed).
  virtual HRESULT GetListingFlag(int& flag) = 0;
};

using KRVIMBXSet_var = KRVVar<KRVIMBXSet>;
