#pragma once

#include "KRVString.h"
#include "KRVVar.h"

class KRV3DMTooltipProvider;
class KRVViewer;

// The annotation set display controller, created by the name "KRVDfuAnnotSetDisplayCtrl": the
// workshops where annotation sets are shown, and the tooltip window of each viewer.
class KRVI3DMAnnotSetDisplayCtrl : public KRVInterface<KRVI3DMAnnotSetDisplayCtrl> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVI3DMAnnotSetDisplayCtrl"}; }
  static constexpr const char* ComponentName = "KRVDfuAnnotSetDisplayCtrl";

  // Registers a workshop or workbench name.
  virtual HRESULT AddWorkshop(const KRVString& name) = 0;
  // Shows the provider's tooltip in the viewer, next to the pointer.
  virtual HRESULT ShowTooltip(KRVViewer* viewer, KRV3DMTooltipProvider* provider) = 0;
  // Hides the viewer's tooltip window.
  virtual HRESULT HideTooltip(KRVViewer* viewer) = 0;
  // Hides the viewer's tooltip window and asks for its destruction.
  virtual HRESULT CloseTooltip(KRVViewer* viewer) = 0;
};

using KRVI3DMAnnotSetDisplayCtrl_var = KRVVar<KRVI3DMAnnotSetDisplayCtrl>;
