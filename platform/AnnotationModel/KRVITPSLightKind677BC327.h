#pragma once

#include "KRVVar.h"

// A kind of light object the host knows only by its identifier. Answering this interface is what
// tells the kind.
class KRVITPSLightKind677BC327 : public KRVInterface<KRVITPSLightKind677BC327> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"{677BC327-E7A8-4E02-8B76-BC6FAB2CFE15}"}; }
};
