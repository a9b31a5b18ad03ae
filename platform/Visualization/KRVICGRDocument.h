#pragma once

#include "KRVVar.h"

// A tessellated document: the cells a part's geometry is drawn with. Answering this interface
// is what tells the kind.
class KRVICGRDocument : public KRVInterface<KRVICGRDocument> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVICGRDocument"}; }
};
using KRVICGRDocument_var = KRVVar<KRVICGRDocument>;
