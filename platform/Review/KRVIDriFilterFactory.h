#pragma once

#include "KRVIDriFilter.h"
#include "KRVPathElement.h"

// What the review module asks an object for to filter a window down to what the object shows.
class KRVIDriFilterFactory : public KRVInterface<KRVIDriFilterFactory> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDriFilterFactory"}; }
  // A new filter for the object shown along `context`, in the review module's `mode`.
  virtual HRESULT CreateFilter(KRVPathElement* context, int mode, KRVIDriFilter** filter) = 0;
};

using KRVIDriFilterFactory_var = KRVVar<KRVIDriFilterFactory>;
