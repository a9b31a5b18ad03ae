#pragma once

#include "KRVVizViewer.h"

// The viewer of a frame window, over the visualization viewer that draws its content (a window
// may have none). It goes away through Destroy, which its window calls when it is destroyed:
// the visualization viewer then sends VIEWER_DESTROYED and no longer names an owner.
class KRV_PLATFORM_API KRVViewer : public KRVInterface<KRVViewer> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVViewer"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* VIEWER_DESTROYED = KRVVizViewer::VIEWER_DESTROYED;

  // Holds a reference on `vizViewer` (may be null) and becomes its owner.
  explicit KRVViewer(KRVVizViewer* vizViewer);

  // The visualization viewer, or null; borrowed.
  KRVVizViewer* GetVizViewer() const { return _pVizViewer.get(); }
  bool IsDestroyed() const { return _Destroyed; }

  // Stand-in control: the viewer is destroyed ("ViewerDestroyed" in the journal). Once only.
  void Destroy();

 protected:
  ~KRVViewer() override;

 private:
  KRVVizViewer_var _pVizViewer;
  bool _Destroyed = false;
};

using KRVViewer_var = KRVVar<KRVViewer>;
