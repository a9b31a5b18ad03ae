/*
 * Follows a view's MappedView relation to its first object and returns that object to the caller.
 */
#include "KRVStandInViewMapping.h"

#include "KRVJournal.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"

const KRVMetaObject& KRVStandInViewMapping::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInViewMapping", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInViewMapping::Create() {
  return new KRVStandInViewMapping;
}

HRESULT KRVStandInViewMapping::MapView(KRVBaseUnknown* view, KRVBaseUnknown** mapped) {
  if (!mapped) return E_INVALIDARG;
  *mapped = nullptr;
  KRVStandInObject* object = KRVStandInObject::From(view);
  // Journaled before the view is checked, so an invalid view leaves an entry with an empty name.
  KRVJournal::Record("MapView", "TPS 45", object ? object->Name() : "");
  if (!object) return E_INVALIDARG;
  KRVBaseUnknown* target = object->First(KRVStandInRole::MappedView);
  if (!target) return S_FALSE;
  // The caller receives its own reference and must release it.
  target->AddRef();
  *mapped = target;
  return S_OK;
}
