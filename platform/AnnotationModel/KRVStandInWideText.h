#pragma once

#include <optional>
#include <string>

#include "KRVStandInObject.h"
#include "KRVWideString.h"

// Answers the owner's text `key` as a new wide string for facets that hand out wide strings:
// null and S_FALSE when the owner has none, E_FAIL when it is told to fail `operation`.
inline HRESULT WideTextOf(const KRVStandInObject& owner, const char* operation, const char* key,
                          wchar_t** text) {
  if (!text) return E_INVALIDARG;
  *text = nullptr;
  if (owner.Fails(operation)) return E_FAIL;
  std::optional<std::string> stored = owner.Text(key);
  if (!stored) return S_FALSE;
  *text = KRVAllocWideString(*stored);
  return S_OK;
}
