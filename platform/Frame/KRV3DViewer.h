#pragma once

#include "KRV3DViewpoint.h"
#include "KRVVizViewer.h"

class KRV3DViewer;

// The viewer's rendering support, where the view mode is read.
class KRV_PLATFORM_API KRV3DViewerSupport {
 public:
  explicit KRV3DViewerSupport(const KRV3DViewer& viewer) : _Viewer(viewer) {}
  unsigned int GetViewMode() const;

 private:
  const KRV3DViewer& _Viewer;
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

  const KRV3DViewerSupport& GetSupport() const { return _Support; }
  unsigned int GetViewMode() const { return _ViewMode; }
  // Sets (`on` non-zero) or clears the bits of `mask`.
  void SetViewMode(unsigned int mask, int on);

 protected:
  void* GetInterfacePointer(const KRVInterfaceId& iid) override {
    return iid == Iid() ? this : KRVVizViewer::GetInterfacePointer(iid);
  }

 private:
  KRV3DViewpoint _Viewpoint;
  unsigned int _ViewMode = 0;
  KRV3DViewerSupport _Support;
};

using KRV3DViewer_var = KRVVar<KRV3DViewer>;
