/*
 * Creates the assembly services on request and answers questions about geometry proxies and import
 * selection from the relations of model objects. The availability flag is consulted only at
 * creation, so an instance made earlier keeps answering after the flag is turned off.
 */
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

HRESULT KRVStandInMCXServices::IsImportSelected(KRVBaseUnknown* selected, KRVBaseUnknown* import,
                                                bool& isSelected) {
  isSelected = false;
  const KRVStandInObject* model = KRVStandInObject::From(selected);
  if (!model || !import) return E_INVALIDARG;
  if (model->Fails("IsImportSelected")) return E_FAIL;
  // Identity is compared on the implementation object, so two different interface pointers to the
  // same import still match.
  KRVBaseUnknown* wanted = import->GetImpl();
  for (const KRVBaseUnknown_var& held : model->Related(KRVStandInRole::Imports))
    if (held && held->GetImpl() == wanted) isSelected = true;
  // The answer is part of the record, so this comes last and refused or failing calls leave none.
  // A match reads like "object,import,1".
  KRVJournal::Record(
      "IsImportSelected", "MCXServices",
      model->Name() + "," + KRVStandInAnswers::NameOf(import) + "," + (isSelected ? "1" : "0"));
  return S_OK;
}

HRESULT CreateKRVIMBXMCXServices(KRVIMBXMCXServices** services) {
  if (!services) return E_INVALIDARG;
  *services = nullptr;
  // The attempt is journaled even when the services are unavailable; the caller then gets E_FAIL
  // and a null pointer.
  KRVJournal::Record("CreateMCXServices", "MCXServices");
  if (!g_Available) return E_FAIL;
  *services = new KRVStandInMCXServices;
  return S_OK;
}
