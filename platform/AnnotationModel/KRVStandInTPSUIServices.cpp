#include "KRVStandInTPSUIServices.h"

#include <string>

#include "KRVJournal.h"
#include "KRVStandInList.h"

namespace {
std::vector<KRVBaseUnknown_var>& SessionSets() {
  static std::vector<KRVBaseUnknown_var> sets;
  return sets;
}
}  // namespace

const KRVMetaObject& KRVStandInTPSUIServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInTPSUIServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInTPSUIServices::Create() {
  return new KRVStandInTPSUIServices;
}

void KRVStandInTPSUIServices::AddSessionSet(KRVBaseUnknown* set) {
  if (set) SessionSets().emplace_back(set);
}

void KRVStandInTPSUIServices::ClearSessionSets() {
  SessionSets().clear();
}

HRESULT KRVStandInTPSUIServices::ListSets(KRVITPSList** sets, int option) {
  if (!sets) return E_INVALIDARG;
  KRVJournal::Record("ListSets", "TPS 60", std::to_string(option));
  *sets = KRVStandInList::Make(SessionSets());
  return S_OK;
}
