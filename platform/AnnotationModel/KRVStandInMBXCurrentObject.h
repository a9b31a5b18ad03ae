#pragma once

#include "KRVBaseUnknown.h"

// The stand-in of MBX component 23, the services of the current object and its set. The
// library only holds it, so it answers nothing beyond the base interface.
class KRV_PLATFORM_API KRVStandInMBXCurrentObject : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for MBX component 23.
  static KRVBaseUnknown* Create();
};
