/*
 * Accepts both user actions and ignores the item, so a derived controller overrides only the one
 * it needs to handle.
 */
#include "KRVExtIBarViewController.h"

const KRVMetaObject& KRVExtIBarViewController::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVExtIBarViewController", KRVEventSubscriber::MetaObject(), "KRVVisualization");
  return meta;
}

HRESULT KRVExtIBarViewController::OnSelect(KRVBaseUnknown*) {
  return S_OK;
}

HRESULT KRVExtIBarViewController::OnActivate(KRVBaseUnknown*) {
  return S_OK;
}
