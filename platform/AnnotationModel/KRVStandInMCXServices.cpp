#include "KRVStandInMCXServices.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInRoles.h"

namespace {
bool g_Available = true;
}

const KRVMetaObject& KRVStandInMCXServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInMCXServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

void KRVStandInMCXServices::SetAvailable(bool available) {
  g_Available = available;
}

bool KRVStandInMCXServices::IsAvailable() {
  return g_Available;
}

HRESULT KRVStandInMCXServices::GetProxy(KRVBaseUnknown* geometry, KRVBaseUnknown** proxy) {
  if (!proxy) return E_INVALIDARG;
  *proxy = nullptr;
  KRVJournal::Record("GetProxy", "MCXServices", KRVStandInAnswers::NameOf(geometry));
  const KRVStandInObject* model = KRVStandInObject::From(geometry);
  if (!model) return E_INVALIDARG;
  return KRVStandInAnswers::OneOf(*model, "GetProxy", KRVStandInRole::Proxy, proxy);
}

HRESULT CreateKRVIMBXMCXServices(KRVIMBXMCXServices** services) {
  if (!services) return E_INVALIDARG;
  *services = nullptr;
  KRVJournal::Record("CreateMCXServices", "MCXServices");
  if (!g_Available) return E_FAIL;
  *services = new KRVStandInMCXServices;
  return S_OK;
}
