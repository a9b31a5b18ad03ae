#pragma once

#include "KRVITPSList.h"

// A sub-node of the annotation tree: a node that groups components of the annotation model.
class KRVITPSSubNode : public KRVInterface<KRVITPSSubNode> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSSubNode"}; }
  // Its components, a new list.
  virtual HRESULT GetComponents(KRVITPSList** components) = 0;
};

using KRVITPSSubNode_var = KRVVar<KRVITPSSubNode>;
