#pragma once

#include "KRVVar.h"

// Any light object of the annotation application. Answering this interface is what tells the kind.
class KRVITPSLightObject : public KRVInterface<KRVITPSLightObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLightObject"}; }
};

using KRVITPSLightObject_var = KRVVar<KRVITPSLightObject>;
