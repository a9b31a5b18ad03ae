#include "KRVViewer.h"

#include "KRVJournal.h"

const KRVMetaObject& KRVViewer::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVViewer", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVViewer::KRVViewer(KRVVizViewer* vizViewer) : _pVizViewer(vizViewer) {
  if (_pVizViewer) _pVizViewer->_pOwner = this;
}

KRVViewer::~KRVViewer() {
  // Without Destroy nothing is sent: subscribers cannot be called on an object being deleted.
  if (_pVizViewer && _pVizViewer->_pOwner == this) _pVizViewer->_pOwner = nullptr;
}

void KRVViewer::Destroy() {
  if (_Destroyed) return;
  _Destroyed = true;
  KRVJournal::Record("ViewerDestroyed", _pVizViewer ? _pVizViewer->GetName() : "");
  if (!_pVizViewer) return;
  // Kept alive through the dispatch: a subscriber may drop the last other reference.
  KRVViewer_var self(this);
  KRVVizViewer_var viz = _pVizViewer;
  viz->GetPublisher().Dispatch(KRVVizViewer::VIEWER_DESTROYED, nullptr);
  if (viz->_pOwner == this) viz->_pOwner = nullptr;
}
