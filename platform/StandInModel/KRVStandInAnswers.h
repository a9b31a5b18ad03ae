#pragma once

#include <optional>

#include "KRVStandInList.h"
#include "KRVStandInObject.h"

// How the stand-in facets and services answer from a model object's relations and values.
namespace KRVStandInAnswers {

// The list of a role, or E_FAIL when the owner is told to fail `operation`.
inline HRESULT ListOf(const KRVStandInObject& owner, const char* operation, std::string_view role,
                      KRVITPSList** list) {
  if (!list) return E_INVALIDARG;
  *list = nullptr;
  if (owner.Fails(operation)) return E_FAIL;
  *list = KRVStandInList::Make(owner.Related(role));
  return S_OK;
}

// The first object of a role as interface I: S_OK, or S_FALSE and null when none.
template <class I>
HRESULT OneOf(const KRVStandInObject& owner, const char* operation, std::string_view role,
              I** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (owner.Fails(operation)) return E_FAIL;
  KRVBaseUnknown* object = owner.First(role);
  if (!object) return S_FALSE;
  return SUCCEEDED(KRVQuery(object, out)) ? S_OK : S_FALSE;
}

// The list of a role of the model object behind `object`; E_INVALIDARG when it is none.
inline HRESULT ListOf(KRVBaseUnknown* object, const char* operation, std::string_view role,
                      KRVITPSList** list) {
  if (list) *list = nullptr;
  const KRVStandInObject* model = KRVStandInObject::From(object);
  if (!model) return E_INVALIDARG;
  return ListOf(*model, operation, role, list);
}

// The stand-in object behind `object`, or null; its name, "" for none.
inline std::string NameOf(KRVBaseUnknown* object) {
  const KRVStandInObject* model = KRVStandInObject::From(object);
  return model ? model->Name() : std::string();
}

}  // namespace KRVStandInAnswers
