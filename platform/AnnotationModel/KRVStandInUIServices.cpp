/*
 * Copies paths for display and adds them to a highlight set. A path from GetRepresentationPath can
 * be passed on to AddRepresentationPathToHSO; no state is kept between the calls.
 */
#include "KRVStandInUIServices.h"

#include "KRVJournal.h"
#include "KRVStandInObject.h"

const KRVMetaObject& KRVStandInUIServices::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVStandInUIServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInUIServices::Create() {
  return new KRVStandInUIServices;
}

HRESULT KRVStandInUIServices::GetRepresentationPath(KRVPathElement* path,
                                                    KRVPathElement** representation,
                                                    bool& highlightable) {
  if (!representation) return E_INVALIDARG;
  *representation = nullptr;
  // Both outputs are reset before the remaining checks, so a later failure returns a null path and
  // false.
  highlightable = false;
  if (!path || !path->GetLeaf()) return E_INVALIDARG;
  const KRVStandInObject* leaf = KRVStandInObject::From(path->GetLeaf());
  if (leaf && leaf->Fails("GetRepresentationPath")) return E_FAIL;
  *representation = path->Copy();
  highlightable = true;
  return S_OK;
}

HRESULT KRVStandInUIServices::AddRepresentationPathToHSO(KRVPathElement* representation,
                                                         KRVHSO* hso, int mode, int) {
  if (!representation || !hso) return E_INVALIDARG;
  // Only mode 1 is accepted; another mode leaves the set untouched and is journaled.
  if (mode != 1) {
    KRVJournal::Record("AddRepresentationPathToHSO", "UIServices", "mode " + std::to_string(mode));
    return E_INVALIDARG;
  }
  hso->AddElements(representation);
  return S_OK;
}
