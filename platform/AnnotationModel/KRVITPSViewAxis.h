#pragma once

#include "KRVMathTransformation.h"
#include "KRVVar.h"

// The view-axis services (TPS component 26): the axis system of the annotation views.
class KRVITPSViewAxis : public KRVInterface<KRVITPSViewAxis> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSViewAxis"}; }
  // The transformation from model space to the space of the picked representations.
  virtual HRESULT GetTransformation(KRVMathTransformation& transformation) = 0;
};

using KRVITPSViewAxis_var = KRVVar<KRVITPSViewAxis>;
