#pragma once

#include "KRVVar.h"

// The clash management of the annotation application (MBX component 66).
class KRVIMBXClashManagement : public KRVInterface<KRVIMBXClashManagement> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXClashManagement"}; }
  virtual HRESULT ClashMngt(unsigned char option) = 0;
};

using KRVIMBXClashManagement_var = KRVVar<KRVIMBXClashManagement>;
