#pragma once

#include "KRVPathElement.h"
#include "KRVVizViewer.h"

// The view display of the annotation application (MBX component 71): brings an annotation
// view into a viewer.
class KRVIMBXViewAndLightSetDisplay : public KRVInterface<KRVIMBXViewAndLightSetDisplay> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXViewAndLightSetDisplay"}; }
  // The viewer the next views are displayed in.
  virtual HRESULT SetViewer(KRVVizViewer* viewer) = 0;
  // Displays the view at the leaf of `viewPath`.
  virtual HRESULT DisplayView(KRVPathElement* viewPath) = 0;
};

using KRVIMBXViewAndLightSetDisplay_var = KRVVar<KRVIMBXViewAndLightSetDisplay>;
