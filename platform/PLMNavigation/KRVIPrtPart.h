#pragma once

#include "KRVVar.h"

// A part: the geometric part a path element stands for. Answering it is what tells the kind.
class KRVIPrtPart : public KRVInterface<KRVIPrtPart> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPrtPart"}; }
};

using KRVIPrtPart_var = KRVVar<KRVIPrtPart>;
