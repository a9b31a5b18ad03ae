#include "KRVVizViewer.h"

#include "KRVJournal.h"
#include "KRVManipulatorNotification.h"

const KRVMetaObject& KRVVizViewer::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVizViewer", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

void KRVVizViewer::Draw() {
  ++_Draws;
  KRVJournal::Record("Draw", _Name);
}

void KRVVizViewer::UpdateManipulator(KRVBaseUnknown* manipulator, int kind) {
  auto notification =
      KRVVar<KRVManipulatorNotification>::Adopt(new KRVManipulatorNotification(manipulator, kind));
  _Publisher.Dispatch(VIEWER_UPDATE_MANIPULATOR, notification.get());
}
