#pragma once

#include "KRVIDriClipping.h"
#include "KRVPathElement.h"

// What the review module asks an object for to section a window the way the object records.
class KRVIDriClippingFactory : public KRVInterface<KRVIDriClippingFactory> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDriClippingFactory"}; }
  // A new clipping for the object shown along `context` (null and S_OK when there is none to
  // make); `withSection` asks for the section plane itself.
  virtual HRESULT CreateClipping(KRVPathElement* context, unsigned char withSection,
                                 KRVIDriClipping** clipping) = 0;
};

using KRVIDriClippingFactory_var = KRVVar<KRVIDriClippingFactory>;
