#pragma once

#include "KRVVar.h"

// A kind of light object the host knows only by its identifier. Answering this interface is what
// tells the kind.
class KRVITPSLightKind9120ACFC : public KRVInterface<KRVITPSLightKind9120ACFC> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"{9120ACFC-CC9A-4BD8-BB5F-3BB9A75946A1}"}; }
};
