#pragma once

#include "KRVITTRS.h"

// A user-defined dimension.
class KRVITPSDimUserDefined : public KRVInterface<KRVITPSDimUserDefined> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSDimUserDefined"}; }
  // Its TTRS; S_FALSE and null when none.
  virtual HRESULT GetUserDefinedTTRS(KRVITTRS** ttrs) = 0;
};

using KRVITPSDimUserDefined_var = KRVVar<KRVITPSDimUserDefined>;
