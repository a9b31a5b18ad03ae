#pragma once

#include "KRVVar.h"

// A restricted area of an annotation. Answering this interface is what tells the kind.
class KRVITPSRestrictedArea : public KRVInterface<KRVITPSRestrictedArea> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSRestrictedArea"}; }
};

using KRVITPSRestrictedArea_var = KRVVar<KRVITPSRestrictedArea>;
