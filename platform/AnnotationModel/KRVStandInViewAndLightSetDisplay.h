#pragma once

#include "KRVIMBXViewAndLightSetDisplay.h"

// The stand-in view and light-set display (MBX 71). Journal on "MBX 71": "SetViewer" (viewer
// name), "DisplayView" (the leaf's name and the path's size), "HideAll", "Show" and "ShowAll"
// (how many objects changed).
//
// The light annotations are the objects with visual properties (annotations, geometries, views,
// captures, notes) of the session's light sets. HideAll hides them all and ShowAll shows them all;
// Show shows the leaf of each path of the current editor's selection: the light annotations of a
// light set, an object with visual properties itself.
class KRV_PLATFORM_API KRVStandInViewAndLightSetDisplay : public KRVIMBXViewAndLightSetDisplay {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();

  // KRVIMBXViewAndLightSetDisplay
  HRESULT SetViewer(KRVVizViewer* viewer) override;
  HRESULT DisplayView(KRVPathElement* viewPath) override;
  HRESULT HideAll() override;
  HRESULT Show() override;
  HRESULT ShowAll() override;
};
