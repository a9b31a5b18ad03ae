#pragma once

#include "KRVITPSList.h"

// A geometric cell that knows the annotations linked to it.
class KRVITPSLinkedTPSOfCell : public KRVInterface<KRVITPSLinkedTPSOfCell> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLinkedTPSOfCell"}; }
  // A new list of the annotations linked to the cell.
  virtual HRESULT GetLinkedTPS(KRVITPSList** annotations) = 0;
};

using KRVITPSLinkedTPSOfCell_var = KRVVar<KRVITPSLinkedTPSOfCell>;
