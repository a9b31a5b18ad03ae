#pragma once

#include "KRVVar.h"

// The children of a specification object, numbered from 1.
class KRVIDescendants : public KRVInterface<KRVIDescendants> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDescendants"}; }
  virtual HRESULT GetNumberOfChildren(int& count) = 0;
  // The child at `position` (1 to count) as a new reference; null for an empty place.
  virtual HRESULT GetChildAt(int position, KRVBaseUnknown** child) = 0;
};

using KRVIDescendants_var = KRVVar<KRVIDescendants>;
