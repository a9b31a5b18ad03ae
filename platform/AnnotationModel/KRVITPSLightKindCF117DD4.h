#pragma once

#include "KRVVar.h"

// A kind of light object the host knows only by its identifier. Answering this interface is what
// tells the kind.
class KRVITPSLightKindCF117DD4 : public KRVInterface<KRVITPSLightKindCF117DD4> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"{CF117DD4-0F44-4F63-9862-9399D1311DC7}"}; }
};
