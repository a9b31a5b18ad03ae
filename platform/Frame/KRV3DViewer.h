#pragma once

#include "KRV3DViewpoint.h"
#include "KRVVizViewer.h"

class KRV3DViewer;

// The viewer's rendering support: its size on screen (pixels), the size of a pixel, and the
// view mode.
class KRV_PLATFORM_API KRV3DViewerSupport {
 public:
  explicit KRV3DViewerSupport(const KRV3DViewer& viewer) : _Viewer(viewer) {}
  unsigned int GetViewMode() const;
  float GetWidth() const { return _Width; }
  float GetHeight() const { return _Height; }
  float GetPixelWidth() const { return _PixelWidth; }
  float GetPixelHeight() const { return _PixelHeight; }

  // Stand-in control: the window is resized.
  void SetSize(float width, float height) {
    _Width = width;
    _Height = height;
  }

 private:
  const KRV3DViewer& _Viewer;
  float _Width = 800.0f, _Height = 600.0f;
  float _PixelWidth = 1.0f, _PixelHeight = 1.0f;
};

// A 3D viewer: its main viewpoint (the camera) and its view mode, a set of mode bits.
class KRV_PLATFORM_API KRV3DViewer : public KRVVizViewer {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRV3DViewer"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRV3DViewer(const char* name = "3DViewer") : KRVVizViewer(name), _Support(*this) {}

  KRV3DViewpoint& GetMain3DViewpoint() { return _Viewpoint; }
  const KRV3DViewpoint& GetMain3DViewpoint() const { return _Viewpoint; }
  // Replaces the camera in one change.
  void SetMain3DViewpoint(const KRV3DViewpoint& viewpoint);

  // Moves the camera to `viewpoint` in an animation of `steps`; journaled.
  void AnimateViewpoint(const KRV3DViewpoint& viewpoint, int steps);

  const KRV3DViewerSupport& GetSupport() const { return _Support; }
  KRV3DViewerSupport& GetSupport() { return _Support; }
  unsigned int GetViewMode() const { return _ViewMode; }
  // Sets (`on` non-zero) or clears the bits of `mask`.
  void SetViewMode(unsigned int mask, int on);

 protected:
  void* GetInterfacePointer(const KRVInterfaceId& iid) override {
    return iid == KRVIid<KRV3DViewer> ? this : KRVVizViewer::GetInterfacePointer(iid);
  }

 private:
  KRV3DViewpoint _Viewpoint;
  unsigned int _ViewMode = 0;
  KRV3DViewerSupport _Support;
};

using KRV3DViewer_var = KRVVar<KRV3DViewer>;

class KRVI3DCamera;

// Sets the camera of a 3D viewer to `camera`'s viewpoint ("ApplyCameraToViewer", viewer);
// E_INVALIDARG for a null camera or a viewer that is not a 3D viewer.
KRV_PLATFORM_API HRESULT ApplyCameraToViewer(KRVVizViewer* viewer, KRVI3DCamera* camera);
// Keeps `mode` as the user's view-mode setting ("WriteViewModeToSettings", "", mode).
KRV_PLATFORM_API void WriteViewModeToSettings(unsigned int mode);
// The view mode last kept by WriteViewModeToSettings (0 before any).
KRV_PLATFORM_API unsigned int KRVStoredViewModeSetting();
KRV_PLATFORM_API void KRVResetViewModeSetting();
