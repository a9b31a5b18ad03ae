#pragma once

#include <map>
#include <string>

#include "KRVDbrWidgetManagerInfoFilterAndCutting.h"
#include "KRVFrmWindow.h"
#include "KRVIDriClipping.h"

// The review module's control of what filters and sections a window's display.
class KRV_PLATFORM_API KRVDbrFilterAndClippingController {
 public:
  // Takes the filter and the clipping off `window`; `mode` -1 removes both. E_INVALIDARG for
  // a null window. Every call is recorded for its window and journaled
  // ("RemoveFilterAndClipping", window, mode).
  static HRESULT RemoveFilterAndClipping(KRVFrmWindow* window, int mode);
  // Applies a filter and a clipping (either may be null: left as it is) to `window`, which
  // holds them; E_INVALIDARG for a null window. Journaled ("ApplyFilterAndClipping", window,
  // "filter,clipping,source,cutting" with the objects' classes, "-" for none).
  static HRESULT ApplyFilterAndClipping(KRVBaseUnknown* filter, KRVIDriClipping* clipping,
                                        KRVFrmWindow* window,
                                        const KRVDbrWidgetManagerInfoFilterAndCutting& info);

  // The root path of what `context` shows: a new path of its top element; null for an empty
  // or null context.
  static KRVPathElement* GetRootPath(KRVPathElement* context);

  // What was recorded: the number of removals asked for each window, by window name.
  static int RemovalsOf(const std::string& windowName);
  static const std::map<std::string, int>& Removals();
  static void Reset();
};
