#pragma once

#include "KRVTie.h"
#include "KRVVar.h"

// What a bar view does when the user acts on one of its items.
class KRVIBarViewController : public KRVInterface<KRVIBarViewController> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIBarViewController"}; }
  // The user clicked `item`.
  virtual HRESULT OnSelect(KRVBaseUnknown* item) = 0;
  // The user activated `item` (a double click).
  virtual HRESULT OnActivate(KRVBaseUnknown* item) = 0;
};

using KRVIBarViewController_var = KRVVar<KRVIBarViewController>;

// The tie of KRVIBarViewController, for an implementation derived from
// KRVExtIBarViewController.
template <class Impl>
class KRVTIEKRVIBarViewController : public KRVTie<KRVIBarViewController, Impl> {
 public:
  using KRVTie<KRVIBarViewController, Impl>::KRVTie;

  // KRVIBarViewController
  HRESULT OnSelect(KRVBaseUnknown* item) override { return this->Implementation().OnSelect(item); }
  HRESULT OnActivate(KRVBaseUnknown* item) override {
    return this->Implementation().OnActivate(item);
  }
};
