#pragma once

#include "KRVVar.h"

// A node of the immersive specification tree: what the user works in when the UI-active path
// holds no product occurrence. Its children are reached through KRVINavigateObject.
class KRVIImmUITreeNode : public KRVInterface<KRVIImmUITreeNode> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIImmUITreeNode"}; }
};
using KRVIImmUITreeNode_var = KRVVar<KRVIImmUITreeNode>;
