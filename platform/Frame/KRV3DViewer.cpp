#include "KRV3DViewer.h"

#include <cstdio>

#include "KRVJournal.h"

unsigned int KRV3DViewerSupport::GetViewMode() const {
  return _Viewer.GetViewMode();
}

const KRVMetaObject& KRV3DViewer::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRV3DViewer", KRVVizViewer::MetaObject(), "KRVVisualization");
  return meta;
}

void KRV3DViewer::SetMain3DViewpoint(const KRV3DViewpoint& viewpoint) {
  _Viewpoint = viewpoint;
  KRVJournal::Record("SetViewpoint", GetName());
}

void KRV3DViewer::SetViewMode(unsigned int mask, int on) {
  if (on)
    _ViewMode |= mask;
  else
    _ViewMode &= ~mask;
  char arguments[48];
  std::snprintf(arguments, sizeof arguments, "mask=0x%X on=%d", mask, on);
  KRVJournal::Record("SetViewMode", GetName(), arguments);
}
