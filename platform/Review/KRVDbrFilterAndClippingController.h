#pragma once

#include <map>
#include <string>

#include "KRVFrmWindow.h"

// The review module's control of what filters and sections a window's display.
class KRV_PLATFORM_API KRVDbrFilterAndClippingController {
 public:
  // Takes the filter and the clipping off `window`; `mode` -1 removes both. E_INVALIDARG for
  // a null window. Every call is recorded for its window and journaled
  // ("RemoveFilterAndClipping", window, mode).
  static HRESULT RemoveFilterAndClipping(KRVFrmWindow* window, int mode);

  // What was recorded: the number of removals asked for each window, by window name.
  static int RemovalsOf(const std::string& windowName);
  static const std::map<std::string, int>& Removals();
  static void Reset();
};
