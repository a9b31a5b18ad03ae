/*
 * Ties an editor to a visualization viewer and to the frame viewer built over it, and remembers
 * the applied clipping and filter. Each of these settings, and each successful camera move, is
 * written to the journal under the window's name.
 */
#include "KRVFrmWindow.h"

#include "KRV3DViewer.h"
#include "KRVJournal.h"

const KRVMetaObject& KRVFrmWindow::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVFrmWindow", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVFrmWindow::KRVFrmWindow(const char* name, KRVVizViewer* viewer, KRVFrmEditor* editor)
    : _Name(name ? name : ""),
      _pViewer(viewer),
      _pFrameViewer(KRVViewer_var::Adopt(new KRVViewer(viewer))),
      _pEditor(editor) {}

KRVFrmWindow::~KRVFrmWindow() {
  // Destroyed explicitly, before the members release their references.
  _pFrameViewer->Destroy();
}

void KRVFrmWindow::SetAppliedClipping(KRVBaseUnknown* clipping) {
  _pClipping = KRVBaseUnknown_var(clipping);
  KRVJournal::Record("SetClipping", _Name, clipping ? clipping->ClassName() : "none");
}

void KRVFrmWindow::SetAppliedFilter(KRVBaseUnknown* filter) {
  _pFilter = KRVBaseUnknown_var(filter);
  KRVJournal::Record("SetFilter", _Name, filter ? filter->ClassName() : "none");
}

HRESULT KRVFrmWindow::ApplyCamera(KRVICamera* camera) {
  // This variable is null when the window has no viewer or its viewer is not a 3D one. The check
  // comes before any change, so a failure neither moves the view nor writes to the journal.
  KRVVar<KRV3DViewer> viewer(_pViewer.get());
  if (!camera || !viewer) return E_FAIL;
  KRVUnicodeString name;
  camera->GetName(name);
  viewer->SetMain3DViewpoint(camera->GetViewpoint());
  KRVJournal::Record("ApplyCamera", _Name, name.Std());
  return S_OK;
}
