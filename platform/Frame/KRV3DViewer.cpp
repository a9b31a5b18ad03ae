/*
 * Holds a viewer's camera and mode bits and journals each change made through the setters here.
 * ApplyCameraToViewer ends in SetMain3DViewpoint, so it leaves two journal entries. The stored
 * view-mode setting is a separate process-wide value that no viewer reads here.
 */
#include "KRV3DViewer.h"

#include <cstdio>
#include <string>

#include "KRVI3DCamera.h"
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

void KRV3DViewer::AnimateViewpoint(const KRV3DViewpoint& viewpoint, int steps) {
  // The camera takes its final position at once; the steps only reach the journal.
  _Viewpoint = viewpoint;
  const KRV3DViewpoint::Vector& o = viewpoint.GetOrigin();
  const KRV3DViewpoint::Vector& s = viewpoint.GetSightDirection();
  const KRV3DViewpoint::Vector& u = viewpoint.GetUpDirection();
  // Large enough: %g prints at most 13 characters, so nine numbers, the step count and the labels
  // stay below 200.
  char arguments[200];
  std::snprintf(arguments, sizeof arguments, "steps=%d origin=%g,%g,%g sight=%g,%g,%g up=%g,%g,%g",
                steps, o[0], o[1], o[2], s[0], s[1], s[2], u[0], u[1], u[2]);
  KRVJournal::Record("AnimateViewpoint", GetName(), arguments);
}

// Bits outside the mask keep their value: mode 0x5 with mask 0x1 cleared becomes 0x4.
void KRV3DViewer::SetViewMode(unsigned int mask, int on) {
  if (on)
    _ViewMode |= mask;
  else
    _ViewMode &= ~mask;
  char arguments[48];
  std::snprintf(arguments, sizeof arguments, "mask=0x%X on=%d", mask, on);
  KRVJournal::Record("SetViewMode", GetName(), arguments);
}

namespace {
unsigned int g_ViewModeSetting = 0;
}  // namespace

HRESULT ApplyCameraToViewer(KRVVizViewer* viewer, KRVI3DCamera* camera) {
  KRVVar<KRV3DViewer> viewer3D(viewer);
  // The conversion above leaves null for a viewer of another kind, so one test covers both.
  if (!viewer3D || !camera) return E_INVALIDARG;
  KRVJournal::Record("ApplyCameraToViewer", viewer3D->GetName());
  viewer3D->SetMain3DViewpoint(camera->GetViewpoint());
  return S_OK;
}

void WriteViewModeToSettings(unsigned int mode) {
  g_ViewModeSetting = mode;
  KRVJournal::Record("WriteViewModeToSettings", "", std::to_string(mode));
}

unsigned int KRVStoredViewModeSetting() {
  return g_ViewModeSetting;
}

void KRVResetViewModeSetting() {
  g_ViewModeSetting = 0;
}
