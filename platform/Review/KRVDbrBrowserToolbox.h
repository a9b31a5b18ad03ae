#pragma once

#include "KRVBaseUnknown.h"
#include "KRVExport.h"
#include "KRVListValKRVString.h"

// The host browser's services for the objects it lists.
class KRV_PLATFORM_API KRVDbrBrowserToolbox {
 public:
  // Refreshes the items of `object` in the browser that `items` names ("DISPLAY_HISTORY", ...).
  // Journaled ("RefreshBrowserItem", the object's name, the items joined by ",").
  static HRESULT RefreshBrowserItem(KRVBaseUnknown* object, const KRVListValKRVString& items);
};
