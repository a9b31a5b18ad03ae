#pragma once

#include "KRVVar.h"

// The result set behind a result container.
class KRVIMBXResultSet : public KRVInterface<KRVIMBXResultSet> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXResultSet"}; }
  // Brings the result set up to date with its container (its second operation).
  virtual HRESULT Update() = 0;
};

using KRVIMBXResultSet_var = KRVVar<KRVIMBXResultSet>;
