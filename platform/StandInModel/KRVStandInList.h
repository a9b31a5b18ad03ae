#pragma once

#include <utility>
#include <vector>

#include "KRVITPSList.h"

// The stand-in's counted model list: a snapshot of handles (null items allowed).
class KRV_PLATFORM_API KRVStandInList : public KRVITPSList {
 public:
  // A new list holding `items`; the caller owns the returned reference.
  static KRVITPSList* Make(std::vector<KRVBaseUnknown_var> items);

  // KRVIUnknownList
  HRESULT Count(unsigned int& count) override;
  HRESULT Item(unsigned int index, KRVBaseUnknown** item) override;

 private:
  explicit KRVStandInList(std::vector<KRVBaseUnknown_var> items) : _Items(std::move(items)) {}
  std::vector<KRVBaseUnknown_var> _Items;
};
