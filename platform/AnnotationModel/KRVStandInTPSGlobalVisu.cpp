/*
 * Records refresh, display-state and design-mode requests in the journal and reports success; no
 * state is kept and no argument is checked, so the journal is the only trace of a call.
 */
#include "KRVStandInTPSGlobalVisu.h"

#include <string>

#include "KRVJournal.h"

const KRVMetaObject& KRVStandInTPSGlobalVisu::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInTPSGlobalVisu", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInTPSGlobalVisu::Create() {
  return new KRVStandInTPSGlobalVisu;
}

// The journal name differs from the method name: Refresh(2, 0) is recorded as "RefreshAnnotations"
// with "2,0".
HRESULT KRVStandInTPSGlobalVisu::Refresh(int kind, int option) {
  KRVJournal::Record("RefreshAnnotations", "TPS 0",
                     std::to_string(kind) + "," + std::to_string(option));
  return S_OK;
}

HRESULT KRVStandInTPSGlobalVisu::SetDisplayState(int state, int option) {
  KRVJournal::Record("SetDisplayState", "TPS 0",
                     std::to_string(state) + "," + std::to_string(option));
  return S_OK;
}

HRESULT KRVStandInTPSGlobalVisu::SetDesignMode(int mode) {
  KRVJournal::Record("SetDesignMode", "TPS 0", std::to_string(mode));
  return S_OK;
}
