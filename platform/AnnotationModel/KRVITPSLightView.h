#pragma once

#include "KRVVar.h"

// A light view. Answering this interface is what tells the kind.
class KRVITPSLightView : public KRVInterface<KRVITPSLightView> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLightView"}; }
};

using KRVITPSLightView_var = KRVVar<KRVITPSLightView>;
