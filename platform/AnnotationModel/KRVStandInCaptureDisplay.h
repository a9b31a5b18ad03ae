#pragma once

#include <optional>

// What a capture applies to the window besides its camera (KRVIMBXCapture::GetViewMode,
// GetClipping, HasViewMode): the view mode it records, if any, and whether it clips. A capture
// without this state records no view mode (it reads as 0) and does not clip.
struct KRVStandInCaptureDisplay {
  static constexpr const char* StateKey = "KRVStandInCaptureDisplay";
  std::optional<int> _ViewMode;
  bool _Clipping = false;
};
