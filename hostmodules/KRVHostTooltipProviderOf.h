#pragma once

#include "KRV3DMTooltipProvider.h"
#include "KRVDfuRelatedObjectsToolbox.h"

// The tooltip provider the host builds over the item providers of a pick (the related-objects
// toolbox's), with the status of finding them.
inline KRVVar<KRV3DMTooltipProvider> KRVHostTooltipProviderOf(KRVPathElement* pick,
                                                              HRESULT& status) {
  KRVListValKRVBaseUnknown_var providers;
  status = KRVDfuRelatedObjectsToolbox::GetTooltipMessage(pick, providers);
  return KRVVar<KRV3DMTooltipProvider>::Adopt(new KRV3DMTooltipProvider(providers));
}
