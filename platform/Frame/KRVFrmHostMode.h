#pragma once

#include <string_view>
#include <vector>

#include "KRVExport.h"

// The host's running mode: standard, its 3D product-navigation mode, or one of its two
// viewer-only player modes. A stand-in setting chosen by a test or a scene.
class KRV_PLATFORM_API KRVFrmHostMode {
 public:
  enum class Mode { Standard, ProductNavigation3D, ViewerPlayer, ViewerPlayerLite };

  static Mode Get();
  static void Set(Mode mode);
  // The modes by the names scenes give them ("standard", "productNavigation3D", "viewerPlayer",
  // "viewerPlayerLite"), in that order.
  static const std::vector<std::string_view>& Names();
  static std::string_view NameOf(Mode mode);
  // False when no mode has that name.
  static bool FromName(std::string_view name, Mode& mode);

  static bool IsProductNavigation3D() { return Get() == Mode::ProductNavigation3D; }
  static bool IsViewerPlayer() { return Get() == Mode::ViewerPlayer; }
  static bool IsViewerPlayerLite() { return Get() == Mode::ViewerPlayerLite; }
};
