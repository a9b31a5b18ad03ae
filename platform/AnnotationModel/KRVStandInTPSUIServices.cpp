/*
 * Keeps the list of session sets, turns paths into representation paths for highlighting, and
 * switches the display of sets. A highlight goes through two calls: GetRepresentationPath produces
 * the path, then AddRepresentationPathToHSO puts it into the highlight set. The session list is
 * shared by all instances and stays filled until entries are removed or cleared.
 */
#include "KRVStandInTPSUIServices.h"

#include <string>

#include "KRVJournal.h"
#include "KRVStandInList.h"
#include "KRVStandInObject.h"

namespace {
// A function-local static is built on first use, so the list is ready even if another unit adds a
// set during its own static initialization.
std::vector<KRVBaseUnknown_var>& Sets() {
  static std::vector<KRVBaseUnknown_var> sets;
  return sets;
}

std::string Flag(bool value) {
  return value ? "1" : "0";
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

// Duplicates are not filtered: a set added twice is held twice, and a single RemoveSessionSet
// drops both entries. Null is ignored.
void KRVStandInTPSUIServices::AddSessionSet(KRVBaseUnknown* set) {
  if (set) Sets().emplace_back(set);
}

void KRVStandInTPSUIServices::RemoveSessionSet(KRVBaseUnknown* set) {
  std::erase_if(Sets(), [set](const KRVBaseUnknown_var& held) {
    // Compares implementation objects, so the set is found through any of its interface pointers.
    // A null argument matches nothing.
    return set && held && held->GetImpl() == set->GetImpl();
  });
}

void KRVStandInTPSUIServices::ClearSessionSets() {
  Sets().clear();
}

// Returns the live list, not a copy; adding or removing sets while iterating over it invalidates
// the iterators.
const std::vector<KRVBaseUnknown_var>& KRVStandInTPSUIServices::SessionSets() {
  return Sets();
}

HRESULT KRVStandInTPSUIServices::ListSets(KRVITPSList** sets, int option) {
  if (!sets) return E_INVALIDARG;
  KRVJournal::Record("ListSets", "TPS 60", std::to_string(option));
  *sets = KRVStandInList::Make(Sets());
  return S_OK;
}

HRESULT KRVStandInTPSUIServices::GetRepresentationPath(KRVPathElement* path,
                                                       KRVPathElement** representation,
                                                       bool& highlightable) {
  if (!representation) return E_INVALIDARG;
  *representation = nullptr;
  // Reset along with the path before the checks, so each failure past this point reports null and
  // false together.
  highlightable = false;
  if (!path || !path->GetLeaf()) return E_INVALIDARG;
  const KRVStandInObject* leaf = KRVStandInObject::From(path->GetLeaf());
  if (leaf && leaf->Fails("GetRepresentationPath")) return E_FAIL;
  *representation = path->Copy();
  highlightable = true;
  return S_OK;
}

HRESULT KRVStandInTPSUIServices::AddRepresentationPathToHSO(KRVPathElement* representation,
                                                            KRVHSO* hso, int mode, int) {
  if (!representation || !hso) return E_INVALIDARG;
  // Only mode 1 is accepted. Any other mode is journaled, for example as "mode 2", and refused
  // with the highlight set unchanged.
  if (mode != 1) {
    KRVJournal::Record("AddRepresentationPathToHSO", "TPS 60", "mode " + std::to_string(mode));
    return E_INVALIDARG;
  }
  hso->AddElements(representation);
  return S_OK;
}

HRESULT KRVStandInTPSUIServices::SetSetDisplay(KRVBaseUnknown* set, bool display, bool withContent,
                                               int option) {
  KRVStandInObject* object = KRVStandInObject::From(set);
  if (!object || !object->HasFacet("KRVIMBXSet")) return E_INVALIDARG;
  // Recorded before the failure test, so a set told to fail still shows the request while its
  // display stays as it was.
  KRVJournal::Record("SetSetDisplay", "TPS 60",
                     object->Name() + "," + Flag(display) + "," + Flag(withContent) + "," +
                         std::to_string(option));
  if (object->Fails("SetSetDisplay")) return E_FAIL;
  // Both switches follow the display argument and are kept equal here; withContent and option go
  // into the journal only.
  object->SetDisplayEnabled(display);
  object->SetVisuDisplayed(display);
  return S_OK;
}

// Changes nothing on the set: the call is journaled and the result tells whether the set was told
// to fail.
HRESULT KRVStandInTPSUIServices::RefreshSetDisplay(KRVBaseUnknown* set, bool full) {
  KRVStandInObject* object = KRVStandInObject::From(set);
  if (!object || !object->HasFacet("KRVIMBXSet")) return E_INVALIDARG;
  KRVJournal::Record("RefreshSetDisplay", "TPS 60", object->Name() + "," + Flag(full));
  return object->Fails("RefreshSetDisplay") ? E_FAIL : S_OK;
}
