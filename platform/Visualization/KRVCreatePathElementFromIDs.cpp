/*
 * Turns cell identifiers into path elements by looking each one up among the representation's
 * related cells. Both public overloads go through Create, which journals the request first, so
 * failed calls are recorded too.
 */
#include "KRVCreatePathElementFromIDs.h"

#include <string>
#include <vector>

#include "KRVJournal.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"

namespace {
HRESULT Create(KRVBaseUnknown* rep, const KRVRawCollint& cellPath, const int* leaf,
               KRVPathElement& element) {
  const KRVStandInObject* model = KRVStandInObject::From(rep);
  std::string ids;
  // Identifiers 3 and 7 with leaf 9 are journaled as "3,7;9", and without a leaf as "3,7;-".
  for (int id : cellPath) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  KRVJournal::Record("CreatePathElementFromIDs", model ? model->Name() : "",
                     ids + ";" + (leaf ? std::to_string(*leaf) : "-"));
  if (!model) return E_FAIL;
  const std::vector<KRVBaseUnknown_var> cells = model->Related(KRVStandInRole::Cells);
  auto find = [&cells](int id) -> KRVStandInObject* {
    for (const KRVBaseUnknown_var& cell : cells)
      if (KRVStandInObject* c = KRVStandInObject::From(cell.get()); c && c->Value("CellId") == id)
        return c;
    return nullptr;
  };
  // Cells are gathered first and appended only after every check has passed, which leaves the
  // element untouched on failure.
  std::vector<KRVStandInObject*> found;
  for (int id : cellPath) {
    KRVStandInObject* cell = find(id);
    if (!cell) return E_FAIL;
    found.push_back(cell);
  }
  // The leaf is only checked, not appended; a missing "Leaf" value counts as 0 and fails.
  if (leaf) {
    KRVStandInObject* cell = find(*leaf);
    if (!cell || cell->Value("Leaf").value_or(0.0) == 0.0) return E_FAIL;
  }
  for (KRVStandInObject* cell : found) element.AddChildElement(cell);
  return S_OK;
}
}  // namespace

HRESULT KRVCreatePathElementFromIDs(KRVBaseUnknown* rep, const KRVRawCollint& cellPath,
                                    int leafIdentifier, KRVPathElement& element) {
  return Create(rep, cellPath, &leafIdentifier, element);
}

HRESULT KRVCreatePathElementFromIDs(KRVBaseUnknown* rep, const KRVRawCollint& cellPath,
                                    KRVPathElement& element) {
  return Create(rep, cellPath, nullptr, element);
}
