#pragma once

#include "KRVVar.h"

// A counted list of objects. Items are 0-based and may be null.
class KRVIUnknownList : public KRVInterface<KRVIUnknownList> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIUnknownList"}; }
  virtual HRESULT Count(unsigned int& count) = 0;
  // The item at `index` as a new reference (null for a null item); E_INVALIDARG out of range.
  virtual HRESULT Item(unsigned int index, KRVBaseUnknown** item) = 0;
};

using KRVIUnknownList_var = KRVVar<KRVIUnknownList>;
