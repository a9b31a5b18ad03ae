#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVRawColl.h"

// The annotation application's side of a TTRS.
class KRVIMBXTTRS : public KRVInterface<KRVIMBXTTRS> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXTTRS"}; }
  // The constructed RGE of the TTRS (1-based).
  virtual HRESULT GetConstructedRGE(KRVListValKRVBaseUnknown_var& rge) = 0;
  // For a light TTRS, one new list of cell identifiers per geometric element; the caller
  // deletes the lists.
  virtual HRESULT GetCellIdentifierLists(KRVList1<KRVRawCollint*>& lists) = 0;
};

using KRVIMBXTTRS_var = KRVVar<KRVIMBXTTRS>;
