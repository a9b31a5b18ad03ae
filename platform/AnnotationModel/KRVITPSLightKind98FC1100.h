#pragma once

#include "KRVVar.h"

// A kind of light object the host knows only by its identifier. Answering this interface is what
// tells the kind.
class KRVITPSLightKind98FC1100 : public KRVInterface<KRVITPSLightKind98FC1100> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"{98FC1100-1F48-4787-94CC-7A4B7CA3FED6}"}; }
};
