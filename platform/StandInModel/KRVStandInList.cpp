/*
 * Moves a vector of handles into a new list, then serves them by count and index.
 */
#include "KRVStandInList.h"

KRVITPSList* KRVStandInList::Make(std::vector<KRVBaseUnknown_var> items) {
  return new KRVStandInList(std::move(items));
}

HRESULT KRVStandInList::Count(unsigned int& count) {
  count = static_cast<unsigned int>(_Items.size());
  return S_OK;
}

HRESULT KRVStandInList::Item(unsigned int index, KRVBaseUnknown** item) {
  if (!item) return E_INVALIDARG;
  *item = nullptr;
  // With two items, index 2 fails and leaves `*item` null.
  if (index >= _Items.size()) return E_INVALIDARG;
  if (KRVBaseUnknown* p = _Items[index].get()) {
    // The caller's own reference, so the item can outlive the list.
    p->AddRef();
    *item = p;
  }
  return S_OK;
}
