/*
 * Copies the library's static filter bookkeeping into a plain structure that the caller can read
 * without touching the filters. An absent list and an empty one stay distinct throughout: the
 * first leaves the optional without a value, the second gives an empty vector.
 */
#include "KRVHostFilterState.h"

#include "KRVComponentBase.h"
#include "KRVIMBXNameServices.h"
#include "KRVJournal.h"
#include "KRVTPSFilter.h"

namespace {

// A null entry becomes an empty name instead of being skipped, so positions in the result match
// those in the list. The list holds untyped pointers, and the cast requires each to be a
// KRVTPSFilter.
std::optional<std::vector<std::string>> Names(const KRVRawCollPV* list) {
  if (!list) return std::nullopt;
  std::vector<std::string> names;
  for (void* entry : *list)
    names.push_back(entry ? static_cast<const KRVTPSFilter*>(entry)->_Name.Std() : "");
  return names;
}

}  // namespace

KRVRawCollPV* KRVHostCommittedChain() {
  KRVIMBXNameServices* names = nullptr;
  KRVRawCollPV* committed = nullptr;
  if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &names)) && names) {
    // The name services come as a raw pointer and are released here once; the list is returned as
    // they gave it, without a copy.
    if (FAILED(names->GetFilterList(&committed))) committed = nullptr;
    names->Release();
  }
  return committed;
}

void KRVHostReadFilters(KRVHostFilterState& state) {
  // Reading is no call of the library's on the host: the journal does not record it.
  KRVJournalQuiet quiet;
  // Clears what an earlier read left, so a list that has since gone does not linger in a reused
  // state.
  state = KRVHostFilterState{};
  if (const KRVRawCollPV* registry = KRVTPSFilter::LISTE_DE_FILTRES) {
    state._Registry.emplace();
    for (void* entry : *registry) {
      const auto& filter = *static_cast<const KRVTPSFilter*>(entry);
      KRVHostFilterState::Filter& f = state._Registry->emplace_back();
      f._Name = filter._Name.Std();
      f._Choice = filter._Choice;
      f._Detail = filter._Detail.Std();
      f._Value = filter._Value;
      for (const KRVBaseUnknown_var& feature : filter._Features) f._Features.push_back(feature);
      f._Group = filter._Group;
      f._Mode = filter._Mode;
      // One channel with this value is enough to leave the colour out: red 255, green 0 and blue
      // kNone gives no colour at all.
      constexpr unsigned int kNone = 0xFFFFFFFF;
      if (filter._Red != kNone && filter._Green != kNone && filter._Blue != kNone)
        f._Color = {filter._Red, filter._Green, filter._Blue};
    }
  }
  state._Chain = Names(KRVTPSFilter::LISTE_DE_FILTRES_COURANT);
  state._Committed = Names(KRVHostCommittedChain());
  state._Made = KRVTPSFilter::NB_DE_FILTRES_TOTAL;
}
