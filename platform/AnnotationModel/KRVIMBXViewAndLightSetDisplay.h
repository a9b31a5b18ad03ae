#pragma once

#include "KRVPathElement.h"
#include "KRVVizViewer.h"

// The view and light-set display of the annotation application (MBX component 71): brings an
// annotation view into a viewer, and hides or shows the light annotations of the session.
class KRVIMBXViewAndLightSetDisplay : public KRVInterface<KRVIMBXViewAndLightSetDisplay> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXViewAndLightSetDisplay"}; }
  // The viewer the next views are displayed in.
  virtual HRESULT SetViewer(KRVVizViewer* viewer) = 0;
  // Displays the view at the leaf of `viewPath`.
  virtual HRESULT DisplayView(KRVPathElement* viewPath) = 0;
  // Hides every light annotation of the session.
  virtual HRESULT HideAll() = 0;
  // Shows the light annotations that the current selection names.
  virtual HRESULT Show() = 0;
  // Shows every light annotation of the session.
  virtual HRESULT ShowAll() = 0;
};

using KRVIMBXViewAndLightSetDisplay_var = KRVVar<KRVIMBXViewAndLightSetDisplay>;
