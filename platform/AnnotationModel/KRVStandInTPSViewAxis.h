#pragma once

#include "KRVITPSViewAxis.h"

// The stand-in view-axis services (TPS component 26): the transformation is process-wide, the
// identity unless a test or a scene sets another; a view's axis is a bag whose content is
// "ViewAxis" for the view (journal "BuildViewAxis", view, "<options>;<path>" with the names of
// the path's objects joined by "/"); the root specification
// object is the one a test or a scene sets (none after the platform's reset).
class KRV_PLATFORM_API KRVStandInTPSViewAxis : public KRVITPSViewAxis {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for TPS component 26.
  static KRVBaseUnknown* Create();
  static void SetTransformation(const KRVMathTransformation& transformation);
  static void SetRootSpecObject(KRVBaseUnknown* root);
  static void Reset();

  // KRVITPSViewAxis
  HRESULT GetTransformation(KRVMathTransformation& transformation) override;
  HRESULT BuildViewAxis(KRVITPSView* view, KRV3DBagRep* bag, int option1, int option2, int option3,
                        int option4, KRVPathElement* path) override;
  HRESULT GetRootSpecObject(KRVBaseUnknown** root) override;
};
