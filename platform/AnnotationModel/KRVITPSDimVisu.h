#pragma once

#include "KRVVar.h"

// A dimension visualization object of an annotation. Answering this interface is what tells the
// kind.
class KRVITPSDimVisu : public KRVInterface<KRVITPSDimVisu> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSDimVisu"}; }
};

using KRVITPSDimVisu_var = KRVVar<KRVITPSDimVisu>;
