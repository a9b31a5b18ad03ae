#pragma once

#include "KRVVar.h"

// Marks the annotations of the annotation application's second implementation: a default
// tolerance of that implementation stands for one annotation per TTRS beyond its first.
class KRVImplementationMorlan : public KRVInterface<KRVImplementationMorlan> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVImplementationMorlan"}; }
};

using KRVImplementationMorlan_var = KRVVar<KRVImplementationMorlan>;
