#pragma once

#include "KRV3DBagRep.h"
#include "KRVMathTransformation.h"
#include "KRVPathElement.h"
#include "KRVVar.h"

class KRVITPSView;

// The view-axis services (TPS component 26): the axis system of the annotation views, the
// graphics of a view's axis, and the root specification object of the session.
class KRVITPSViewAxis : public KRVInterface<KRVITPSViewAxis> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSViewAxis"}; }
  // The transformation from model space to the space of the picked representations.
  virtual HRESULT GetTransformation(KRVMathTransformation& transformation) = 0;
  // Builds the axis of `view`, selected along `path`, into `bag`; the four options are the
  // host's (0, 1, 1, 1).
  virtual HRESULT BuildViewAxis(KRVITPSView* view, KRV3DBagRep* bag, int option1, int option2,
                                int option3, int option4, KRVPathElement* path) = 0;
  // The root specification object (a new reference), S_FALSE and null when there is none.
  virtual HRESULT GetRootSpecObject(KRVBaseUnknown** root) = 0;
};

using KRVITPSViewAxis_var = KRVVar<KRVITPSViewAxis>;
