#include "KRVStandInViewAndLightSetDisplay.h"

#include <string>

#include "KRVJournal.h"
#include "KRVStandInObject.h"

const KRVMetaObject& KRVStandInViewAndLightSetDisplay::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInViewAndLightSetDisplay", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInViewAndLightSetDisplay::Create() {
  return new KRVStandInViewAndLightSetDisplay;
}

HRESULT KRVStandInViewAndLightSetDisplay::SetViewer(KRVVizViewer* viewer) {
  if (!viewer) return E_INVALIDARG;
  KRVJournal::Record("SetViewer", "MBX 71", viewer->GetName());
  return S_OK;
}

HRESULT KRVStandInViewAndLightSetDisplay::DisplayView(KRVPathElement* viewPath) {
  if (!viewPath || viewPath->GetSize() == 0) return E_INVALIDARG;
  KRVStandInObject* leaf = KRVStandInObject::From((*viewPath)[viewPath->GetSize() - 1]);
  KRVJournal::Record(
      "DisplayView", "MBX 71",
      (leaf ? leaf->Name() : std::string("-")) + "," + std::to_string(viewPath->GetSize()));
  return S_OK;
}
