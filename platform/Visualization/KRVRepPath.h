#pragma once

#include <vector>

#include "KRVRep.h"

// The chain of representations a picked path is drawn with, from the root down. Entries may
// be null (an element with no representation).
class KRVRepPath {
 public:
  int Size() const { return static_cast<int>(_Reps.size()); }
  // 0-based; null out of range.
  KRVRep* operator[](int index) const {
    return index < 0 || index >= Size() ? nullptr : _Reps[static_cast<size_t>(index)].get();
  }
  void AddChildElement(KRVRep* rep) { _Reps.emplace_back(rep); }
  void RemoveAll() { _Reps.clear(); }

 private:
  std::vector<KRVRep_var> _Reps;
};
