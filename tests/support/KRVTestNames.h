#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVITPSList.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"
#include "KRVStandInScene.h"

// The names tests compare lists and paths by: each object's scene name, "-" for a null entry.

// The names of a list's objects, in order.
inline std::vector<std::string> KRVTestNames(const KRVListValKRVBaseUnknown_var& list) {
  std::vector<std::string> names;
  for (const KRVBaseUnknown_var& item : list)
    names.push_back(item ? KRVStandInScene::NameOf(item) : "-");
  return names;
}

// The names of the items of a model list, which this takes over; "<no list>" for none.
inline std::vector<std::string> KRVTestNames(KRVITPSList* list) {
  KRVVar<KRVITPSList> held = KRVVar<KRVITPSList>::Adopt(list);
  unsigned int count = 0;
  if (!held || FAILED(held->Count(count))) return {"<no list>"};
  std::vector<std::string> names;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown_var item;
    EXPECT_EQ(held->Item(i, item.GetAddress()), S_OK);
    names.push_back(item ? KRVStandInScene::NameOf(item) : "-");
  }
  return names;
}

// The names of a path's elements joined with "/".
inline std::string KRVTestPathNames(const KRVPathElement* path) {
  std::string names;
  if (!path) return names;
  for (const KRVBaseUnknown_var& element : path->Elements())
    names += (names.empty() ? "" : "/") + KRVStandInScene::NameOf(element.get());
  return names;
}
