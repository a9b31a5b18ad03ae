#pragma once

#include "KRVIMBXViewAndLightSetDisplay.h"

// The stand-in view display (MBX 71). Journal: "SetViewer" (viewer name) and "DisplayView"
// (the leaf's name and the path's size) on "MBX 71".
class KRV_PLATFORM_API KRVStandInViewAndLightSetDisplay : public KRVIMBXViewAndLightSetDisplay {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();

  // KRVIMBXViewAndLightSetDisplay
  HRESULT SetViewer(KRVVizViewer* viewer) override;
  HRESULT DisplayView(KRVPathElement* viewPath) override;
};
