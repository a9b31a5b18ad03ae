#include "KRVVizViewer.h"

#include "KRVJournal.h"

const KRVMetaObject& KRVVizViewer::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVizViewer", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

void KRVVizViewer::Draw() {
  ++_Draws;
  KRVJournal::Record("Draw", _Name);
}
