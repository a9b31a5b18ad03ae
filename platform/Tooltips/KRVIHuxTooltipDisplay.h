#pragma once

#include "KRVIHuxTooltip.h"

// The immersive tooltip display, the host component "KRVHuxTooltip": it shows a KRVIHuxTooltip
// in a viewer's drawing area. It is initialised once with the area's display handle and a
// tooltip; later it is refreshed, and each show displays the tooltip it is given.
class KRVIHuxTooltipDisplay : public KRVInterface<KRVIHuxTooltipDisplay> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIHuxTooltipDisplay"}; }
  static constexpr const char* ComponentName = "KRVHuxTooltip";

  virtual HRESULT Initialize(void* displayHandle, KRVIHuxTooltip* tooltip) = 0;
  virtual HRESULT Refresh() = 0;
  // E_UNEXPECTED before the display is initialised or without a tooltip.
  virtual HRESULT Show(KRVIHuxTooltip* tooltip) = 0;
};

using KRVIHuxTooltipDisplay_var = KRVVar<KRVIHuxTooltipDisplay>;
