#pragma once

#include <utility>
#include <vector>

#include "KRVDfuModelList.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVRawColl.h"
#include "KRVTPSFilter.h"
#include "KRVTPSSessionServices.h"

// The current chain of filters and what it keeps of the session's annotations.
namespace KRVTPSFilterChain {

// The filters of the current chain, in order, null entries skipped.
inline std::vector<KRVTPSFilter*> Current() {
  std::vector<KRVTPSFilter*> chain;
  if (KRVRawCollPV* list = KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
    for (void* entry : *list)
      if (entry) chain.push_back(static_cast<KRVTPSFilter*>(entry));
  return chain;
}

// The committed chain the name services hold, or null; `names` is given the name services
// (null without them).
inline KRVRawCollPV* Committed(KRVIMBXNameServices_var& names) {
  names = KRVTPSSessionServices::NameServices();
  KRVRawCollPV* committed = nullptr;
  if (!names || FAILED(names->GetFilterList(&committed))) return nullptr;
  return committed;
}

// When the duplicates of what the chain keeps are removed.
enum class Duplicates {
  AfterEachFilter,  // the update manager shows what each step keeps
  AtTheEnd,         // the filter dialog only counts the result: the same annotations
};

// What `chain` keeps of `all`: a union adds what it keeps of `all` to what the filters before it
// kept (to nothing when it comes first); any other filter refines what the filters before it
// kept. Duplicates go, each annotation keeping its first position.
inline KRVListValKRVBaseUnknown_var Evaluate(const std::vector<KRVTPSFilter*>& chain,
                                             const KRVListValKRVBaseUnknown_var& all,
                                             Duplicates duplicates) {
  KRVListValKRVBaseUnknown_var kept = all;
  KRVListValKRVBaseUnknown_var views;  // never read; the evaluation requires one
  bool first = true;
  for (KRVTPSFilter* filter : chain) {
    if (filter->_Mode == FilterModeUnion) {
      if (first) kept.RemoveAll();
      kept.Append(filter->FilterTPSList(all, &views));
    } else {
      kept = filter->FilterTPSList(std::move(kept), &views);
    }
    if (duplicates == Duplicates::AfterEachFilter) KRVDfuModelList::RemoveDuplicates(kept);
    first = false;
  }
  if (duplicates == Duplicates::AtTheEnd) KRVDfuModelList::RemoveDuplicates(kept);
  return kept;
}

}  // namespace KRVTPSFilterChain
